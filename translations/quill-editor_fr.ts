<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Columns</name>
    <message>
        <location filename="../table/column_description.cpp" line="+29"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Freq</source>
        <translation>Fréq</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SR</source>
        <translation>SR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>H/V</source>
        <translation>H/V</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TSID</source>
        <translation>TSID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ONID</source>
        <translation>ONID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pos with E/W</source>
        <translation>Pos avec E/W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E/W</source>
        <translation>E/W</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>22KHz</source>
        <translation>22KHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LNB Type</source>
        <translation>Type LNB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <location filename="../app/csv_commands.cpp" line="+26"/>
        <source>Save satellite list as CSV file.</source>
        <translation>Enregistrer la liste de satellites en fichier CSV.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV file (*.csv)|*.CSV</source>
        <translation>Fichier CSV (*.csv)|*.CSV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import satellite list from CSV file.</source>
        <translation>Importer une liste de satellites depuis un fichier CSV.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV file (*.csv)|*.CSV|All files (*)|*</source>
        <translation>Fichier CSV (*.csv)|*.CSV|Tous les fichiers (*)|*</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> %1 row was left out.</source>
        <translation> %1 ligne a été écartée.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> %1 rows were left out.</source>
        <translation> %1 lignes ont été écartées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> %1 value was changed to what the editor stores.</source>
        <translation> %1 valeur a été adaptée à ce que l&apos;éditeur enregistre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> %1 values were changed to what the editor stores.</source>
        <translation> %1 valeurs ont été adaptées à ce que l&apos;éditeur enregistre.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

Yes reads the whole file as Latin-1: every character beyond ASCII is one byte, so names written as UTF-8 come out garbled.
No reads it as UTF-8 and leaves out the rows with bytes that are not UTF-8.
Cancel imports nothing.</source>
        <translation>

«&#xa0;Oui&#xa0;» lit tout le fichier en Latin-1&#xa0;: chaque caractère hors ASCII occupe un octet, les noms écrits en UTF-8 apparaissent donc déformés.
«&#xa0;Non&#xa0;» le lit en UTF-8 et écarte les lignes contenant des octets qui ne sont pas de l&apos;UTF-8.
«&#xa0;Annuler&#xa0;» n&apos;importe rien.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The CSV file could not be written to</source>
        <translation>Impossible d&apos;écrire le fichier CSV</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 entry read from %2 (read as Latin-1 text).</source>
        <translation>%1 entrée lue dans %2 (fichier lu en Latin-1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from %2 (read as Latin-1 text).</source>
        <translation>%1 entrées lues dans %2 (fichier lu en Latin-1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entry read from %2.</source>
        <translation>%1 entrée lue dans %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from %2.</source>
        <translation>%1 entrées lues dans %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

Nothing is left to import; the channel list stays as it is.</source>
        <translation>

Il ne reste rien à importer&#xa0;; la liste des chaînes reste inchangée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> The file holds no entries.</source>
        <translation> Le fichier ne contient aucune entrée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

OK replaces the channel list with the imported one; Cancel leaves it as it is.</source>
        <translation>

«&#xa0;OK&#xa0;» remplace la liste des chaînes par la liste importée&#xa0;; «&#xa0;Annuler&#xa0;» la laisse inchangée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 entry read from the clipboard.</source>
        <translation>%1 entrée lue dans le presse-papiers.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from the clipboard.</source>
        <translation>%1 entrées lues dans le presse-papiers.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

Nothing is left to paste; the channel list stays as it is.</source>
        <translation>

Il ne reste rien à coller&#xa0;; la liste des chaînes reste inchangée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> %1 entry at the end of the list is pushed past memory 299 and lost.</source>
        <translation> %1 entrée en fin de liste est repoussée au-delà de la mémoire 299 et perdue.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> %1 entries at the end of the list are pushed past memory 299 and lost.</source>
        <translation> %1 entrées en fin de liste sont repoussées au-delà de la mémoire 299 et perdues.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

OK pastes the entries at the current row; Cancel leaves the channel list as it is.</source>
        <translation>

«&#xa0;OK&#xa0;» colle les entrées à la ligne actuelle&#xa0;; «&#xa0;Annuler&#xa0;» laisse la liste des chaînes inchangée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not in the file:</source>
        <translation>Colonnes absentes du fichier&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out:</source>
        <translation>Lignes écartées&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Changed:</source>
        <translation>Valeurs modifiées&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The CSV file could not be read from</source>
        <translation>Impossible de lire le fichier CSV</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No channel list could be imported from</source>
        <translation>Aucune liste des chaînes n&apos;a pu être importée du fichier</translation>
    </message>
    <message>
        <location filename="../app/csv_commands.h" line="+47"/>
        <source>Import CSV</source>
        <translation>Importer CSV</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <location filename="../table/csv_import.cpp" line="+27"/>
        <source>&apos;%1&apos; is no memory number (0 to %2)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de mémoire (0 à %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>memory %1 is already on line %2</source>
        <translation>la mémoire %1 figure déjà à la ligne %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no free memory left</source>
        <translation>plus aucune mémoire libre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a quotation mark cannot be stored in the list file</source>
        <translation>un guillemet ne peut pas être enregistré dans le fichier de liste</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>read as %1; a spreadsheet had made it a date</source>
        <translation>lu comme %1&#xa0;; un tableur en avait fait une date</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>not a column of the list; not read</source>
        <translation>pas une colonne de la liste&#xa0;; non lue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1: the column %2 appears twice</source>
        <translation>ligne %1&#xa0;: la colonne %2 figure deux fois</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>a NUL byte cannot be stored in the list file</source>
        <translation>un octet NUL ne peut pas être enregistré dans le fichier de liste</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cut to %1 characters</source>
        <translation>tronquée à %1 caractères</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>longer than %1 characters; the list file gives back its first %1</source>
        <translation>plus de %1 caractères&#xa0;; le fichier de liste n&apos;en restitue que les %1 premiers</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its values are separated by &apos;%1&apos;, the file&apos;s by &apos;%2&apos;</source>
        <translation>ses valeurs sont séparées par «&#xa0;%1&#xa0;», celles du fichier par «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, and the row has no other value</source>
        <translation>%1, et la ligne n&apos;a aucune autre valeur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no value in a column of the list</source>
        <translation>aucune valeur dans une colonne de la liste</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more than %1 bytes in one cell</source>
        <translation>plus de %1 octets dans une cellule</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 fields, the header has %2</source>
        <translation>%1 champs, l&apos;en-tête en a %2</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>no %1 column: stored as %2 in every row</source>
        <translation>aucune colonne %1&#xa0;: valeur %2 enregistrée dans chaque ligne</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the file is UTF-16 text; save it as CSV in UTF-8</source>
        <translation>le fichier est un texte UTF-16&#xa0;; enregistrez-le au format CSV en UTF-8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>read as Latin-1: line %1 holds the byte %2, which is not UTF-8</source>
        <translation>fichier lu en Latin-1&#xa0;: la ligne %1 contient l&apos;octet %2, qui n&apos;est pas de l&apos;UTF-8</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no entries to paste</source>
        <translation>aucune entrée à coller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no header row with a Freq column: this is not a channel list in CSV</source>
        <translation>aucune ligne d&apos;en-tête avec une colonne Freq&#xa0;: ce n&apos;est pas une liste des chaînes au format CSV</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>and %1 more row</source>
        <translation>et %1 ligne de plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and %1 more rows</source>
        <translation>et %1 lignes de plus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line %1, %2: %3</source>
        <translation>ligne %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../table/csv_records.cpp" line="+59"/>
        <source>a quoted field is not closed: from line %1 to the end of the file (%2 line)</source>
        <translation>un champ entre guillemets n&apos;est pas fermé&#xa0;: de la ligne %1 à la fin du fichier (%2 ligne)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a quoted field is not closed: from line %1 to the end of the file (%2 lines)</source>
        <translation>un champ entre guillemets n&apos;est pas fermé&#xa0;: de la ligne %1 à la fin du fichier (%2 lignes)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a quotation mark inside a quoted field must be doubled</source>
        <translation>un guillemet à l&apos;intérieur d&apos;un champ entre guillemets doit être doublé</translation>
    </message>
    <message>
        <location filename="../table/csv_encoding.cpp" line="+56"/>
        <source>the byte %1 is not UTF-8</source>
        <translation>l&apos;octet %1 n&apos;est pas de l&apos;UTF-8</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the character %1 (%2) does not fit the meter&apos;s 8-bit text</source>
        <translation>le caractère %1 (%2) ne peut pas être codé dans le texte 8 bits du mesureur</translation>
    </message>
</context>
<context>
    <name>EditorApplication</name>
    <message>
        <location filename="../app/editor_application.cpp" line="+61"/>
        <source>There was not enough memory to finish the last command.</source>
        <translation>Il n&apos;y avait pas assez de mémoire vive pour terminer la dernière commande.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>QUILL_TRACE: no serial trace is written: %1.</source>
        <translation>QUILL_TRACE&#xa0;: aucune trace série n&apos;est écrite&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../app/editor_application.h" line="+14"/>
        <source>Channel list editor</source>
        <translation>Éditeur de liste des chaînes</translation>
    </message>
</context>
<context>
    <name>EditorStart</name>
    <message>
        <location filename="../app/main.cpp" line="+60"/>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <location filename="../table/entry_review.cpp" line="+25"/>
        <source>&apos;%1&apos; is no number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a plain whole number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un simple nombre entier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>symbol rate %1 is above %2</source>
        <translation>le débit symbole %1 dépasse %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 is above %3</source>
        <translation>%1 %2 dépasse %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>empty, stored as &apos;%1&apos;</source>
        <translation>vide, «&#xa0;%1&#xa0;» enregistré à la place</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frequency</source>
        <translation>aucune fréquence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 MHz is below %2</source>
        <translation>%1 MHz est inférieur à %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>longer than %1 characters, cut to &apos;%2&apos;</source>
        <translation>plus de %1 caractères, raccourci en «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>position &apos;%1&apos; is above 200.0</source>
        <translation>la position «&#xa0;%1&#xa0;» dépasse 200.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>position &apos;%1&apos; is out of range</source>
        <translation>la position «&#xa0;%1&#xa0;» est hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no polarisation (V, H, R, L, V21, H21, R21, L21)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une polarisation (V, H, R, L, V21, H21, R21, L21)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; is no FEC rate (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un taux FEC (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is neither E nor W</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni E ni W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no DiSEqC input (No, 1 to 4)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une entrée DiSEqC (No, 1 à 4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not LNB, Off or On</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni LNB, ni Off, ni On</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no LNB type (0 to %2)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un type de LNB (0 à %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is neither DVB nor DSS</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni DVB ni DSS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is stored as &apos;%2&apos;</source>
        <translation>«&#xa0;%1&#xa0;» est enregistré sous la forme «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../app/file_dialogs.h" line="+62"/>
        <source>%1 exists. Replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is the working file, which holds the channel list. Choose another name.</source>
        <translation>Il s&apos;agit du fichier de travail, qui contient la liste des chaînes. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <location filename="../table/file_io.cpp" line="+18"/>
        <source>Not a regular file: it is %1.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire&#xa0;: c&apos;est %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is larger than %1, more than any channel list or firmware image can be.</source>
        <translation>Le fichier dépasse %1&#xa0;: aucune liste des chaînes ni image de micrologiciel n&apos;est aussi grande.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Not enough memory to read the file (%1 bytes).</source>
        <translation>Pas assez de mémoire vive pour lire le fichier (%1 octets).</translation>
    </message>
    <message>
        <location filename="../table/file_io_texts.h" line="+20"/>
        <source>a FIFO (named pipe)</source>
        <translation>une FIFO (tube nommé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a plain file</source>
        <translation>un fichier spécial</translation>
    </message>
</context>
<context>
    <name>LeftOutReport</name>
    <message>
        <location filename="../app/left_out_report.h" line="+13"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The working file loses them at the next change to the list.</source>
        <translation>Le fichier de travail les perdra à la prochaine modification de la liste.</translation>
    </message>
</context>
<context>
    <name>LegacyScanTable</name>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="+147"/>
        <source>a line %1 needs a frequency, a polarisation, a symbol rate and a FEC</source>
        <translation>une ligne %1 demande une fréquence, une polarisation, un débit symbole et un FEC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a line %1 has %2 values, at most %3</source>
        <translation>une ligne %1 a %2 valeurs, %3 au plus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is no whole number</source>
        <translation>la fréquence %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>polarisation %1 is none of H, V, L, R</source>
        <translation>la polarisation %1 n&apos;est ni H, ni V, ni L, ni R</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>symbol rate %1 is no whole number</source>
        <translation>le débit symbole %1 n&apos;est pas un nombre entier</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <location filename="../table/list_check.cpp" line="+61"/>
        <source>the line has %1 fields, not %2</source>
        <translation>la ligne a %1 champs au lieu de %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>code &apos;%1&apos; in the file is not 0 to %2</source>
        <translation>le code «&#xa0;%1&#xa0;» du fichier n&apos;est pas compris entre 0 et %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a NUL byte in the header; the reader ends the text there</source>
        <translation>un octet NUL dans l&apos;en-tête&#xa0;; à la lecture, le texte s&apos;arrête là</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a NUL byte in the file; the reader ends the text there</source>
        <translation>un octet NUL dans le fichier&#xa0;; à la lecture, le texte s&apos;arrête là</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>list: %1</source>
        <translation>liste&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>memory %1: %2</source>
        <translation>mémoire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>memory %1, %2: %3</source>
        <translation>mémoire %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>same frequency, polarisation and position as memory %1</source>
        <translation>même fréquence, polarisation et position que la mémoire %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no entry in use</source>
        <translation>aucune entrée utilisée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no &quot;VERSION&quot; header</source>
        <translation>pas d&apos;en-tête &quot;VERSION&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>binary content (a NUL byte at offset %1)</source>
        <translation>contenu binaire (un octet NUL à la position %1)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1: this is not a channel list</source>
        <translation>%1&#xa0;: ce n&apos;est pas une liste des chaînes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>more than %1 entries; %2 would be left out</source>
        <translation>plus de %1 entrées&#xa0;; entrées en trop écartées&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <location filename="../app/list_document.cpp" line="+19"/>
        <source>The channel list could not be saved to</source>
        <translation>Impossible d&apos;enregistrer la liste des chaînes dans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing was saved to</source>
        <translation>Rien n&apos;a été enregistré dans</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list has not been written to the working file %1 yet.</source>
        <translation>La liste n&apos;a pas encore été écrite dans le fichier de travail %1.</translation>
    </message>
</context>
<context>
    <name>ListEditCommands</name>
    <message>
        <location filename="../app/list_edit_commands.cpp" line="+20"/>
        <source>Delete %1 entries, Are you sure?</source>
        <translation>Voulez-vous vraiment supprimer %1 entrées&#xa0;?</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Nothing was pasted: %1.</source>
        <translation>Rien n&apos;a été collé&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../app/list_edit_commands.h" line="+51"/>
        <source>%1 %2 stored as %3 in %4.

OK sets it; Cancel leaves the channel list as it is.</source>
        <translation>%1 %2 sera enregistré sous la forme %3 dans %4.

«&#xa0;OK&#xa0;» applique la valeur&#xa0;; «&#xa0;Annuler&#xa0;» laisse la liste des chaînes inchangée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <location filename="../table/list_files.cpp" line="+25"/>
        <source>The channel list in %1 is already open in another editor (process %2).</source>
        <translation>La liste des chaînes de %1 est déjà ouverte dans un autre éditeur (processus %2).</translation>
    </message>
    <message>
        <location filename="../table/list_lock.cpp" line="+27"/>
        <source>The channel list in %1 is being written by %2 (process %3); try again when it has ended.</source>
        <translation>La liste des chaînes de %1 est en cours d&apos;écriture par %2 (processus %3)&#xa0;; réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The channel list in %1 cannot be locked against a second editor: %2: %3.</source>
        <translation>La liste des chaînes de %1 ne peut pas être verrouillée contre un second éditeur&#xa0;: %2&#xa0;: %3.</translation>
    </message>
    <message>
        <location filename="../table/list_lock_posix.cpp" line="+39"/>
        <source>it holds %1 bytes, more than a lock file ever does</source>
        <translation>il contient %1 octets, plus qu&apos;aucun fichier verrou n&apos;en contient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a folder, not a lock file</source>
        <translation>c&apos;est un dossier, pas un fichier verrou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a symbolic link, not a lock file</source>
        <translation>c&apos;est un lien symbolique, pas un fichier verrou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a FIFO (named pipe), not a lock file</source>
        <translation>c&apos;est une FIFO (tube nommé), pas un fichier verrou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a character device, not a lock file</source>
        <translation>c&apos;est un périphérique caractère, pas un fichier verrou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a block device, not a lock file</source>
        <translation>c&apos;est un périphérique bloc, pas un fichier verrou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a socket, not a lock file</source>
        <translation>c&apos;est un socket, pas un fichier verrou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a plain file, not a lock file</source>
        <translation>ce n&apos;est ni un fichier ordinaire ni un fichier verrou</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>it keeps being replaced</source>
        <translation>il est sans cesse remplacé</translation>
    </message>
</context>
<context>
    <name>ListReader</name>
    <message>
        <location filename="../table/list_reader.cpp" line="+92"/>
        <source>Only the first %1 entries were loaded; %2 more were left out.</source>
        <translation>Seules les %1 premières entrées ont été chargées&#xa0;; entrées en trop écartées&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line %1, memory %2: &quot;%3&quot;</source>
        <translation>ligne %1, mémoire %2&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>and %1 more: lines %2 to %3, memories %4 to %5</source>
        <translation>et encore %1&#xa0;: lignes %2 à %3, mémoires %4 à %5</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../app/message_box.cpp" line="+105"/>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2:
%3</source>
        <translation>%1 %2&#xa0;:
%3</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Send anyway</source>
        <translation>Envoyer quand même</translation>
    </message>
</context>
<context>
    <name>MeterOperations</name>
    <message>
        <location filename="../link/channel_upload.cpp" line="+41"/>
        <location filename="../link/slave_firmware_update.cpp" line="+177"/>
        <source>Restarting instrument.</source>
        <translation>Redémarrage du mesureur.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>after the channel list was sent (the end of its transfer was not acknowledged, so the meter may have stored it); sync and the restart were sent without waiting for answers.</source>
        <translation>après l&apos;envoi de la liste des chaînes (la fin du transfert n&apos;a pas été acquittée, le mesureur l&apos;a donc peut-être enregistrée)&#xa0;; la commande sync et l&apos;ordre de redémarrage ont été envoyés sans attendre de réponse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>after the channel list was stored, without the favourites list; sync and the restart were sent without waiting for answers.</source>
        <translation>après l&apos;enregistrement de la liste des chaînes, sans la liste des favoris&#xa0;; la commande sync et l&apos;ordre de redémarrage ont été envoyés sans attendre de réponse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list and the favourites list were stored; sync and the restart were sent without waiting for answers.</source>
        <translation>après l&apos;enregistrement de la liste des chaînes et de la liste des favoris&#xa0;; la commande sync et l&apos;ordre de redémarrage ont été envoyés sans attendre de réponse.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>after the restart was sent; the channel list was stored.</source>
        <translation>après l&apos;envoi de l&apos;ordre de redémarrage&#xa0;; la liste des chaînes a été enregistrée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>after the restart was sent; the meter may have stored the channel list.</source>
        <translation>après l&apos;envoi de l&apos;ordre de redémarrage&#xa0;; le mesureur a peut-être enregistré la liste des chaînes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>after the restart was sent; the meter keeps its old list.</source>
        <translation>après l&apos;envoi de l&apos;ordre de redémarrage&#xa0;; le mesureur garde son ancienne liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list was sent; the end of its transfer was not acknowledged, so the meter may have stored it, and it was not restarted.</source>
        <translation>après l&apos;envoi de la liste des chaînes&#xa0;; la fin du transfert n&apos;a pas été acquittée, le mesureur l&apos;a donc peut-être enregistrée, et il n&apos;a pas été redémarré.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>before the channel list was stored; the meter keeps its old list and was not restarted.</source>
        <translation>avant l&apos;enregistrement de la liste des chaînes&#xa0;; le mesureur garde son ancienne liste et n&apos;a pas été redémarré.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>after the channel list was stored; the favourites list and the restart were not sent.</source>
        <translation>après l&apos;enregistrement de la liste des chaînes&#xa0;; la liste des favoris et l&apos;ordre de redémarrage n&apos;ont pas été envoyés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list and the favourites list were stored; the restart was not sent.</source>
        <translation>après l&apos;enregistrement de la liste des chaînes et de la liste des favoris&#xa0;; l&apos;ordre de redémarrage n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The meter on %1 stopped answering</source>
        <translation>Le mesureur sur %1 a cessé de répondre</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../link/meter_operation.cpp" line="+141"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the meter restarts.</source>
        <translation>le mesureur redémarre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the meter did not greet after its restart.</source>
        <translation>le mesureur ne s&apos;est pas annoncé après son redémarrage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Channel list sent to the meter on %1 (%2), but the meter did not acknowledge the end of the favourites list (it may have stored it); %3</source>
        <translation>Liste des chaînes envoyée au mesureur sur %1 (%2), mais le mesureur n&apos;a pas acquitté la fin de la liste des favoris (il l&apos;a peut-être enregistrée)&#xa0;; %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel list sent to the meter on %1 (%2), but the meter did not take the favourites list; %3</source>
        <translation>Liste des chaînes envoyée au mesureur sur %1 (%2), mais le mesureur n&apos;a pas accepté la liste des favoris&#xa0;; %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel list sent to the meter on %1 (%2); %3</source>
        <translation>Liste des chaînes envoyée au mesureur sur %1 (%2)&#xa0;; %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The meter on %1 did not acknowledge the end of the channel list, so it may have stored it; no favourites were sent, and %2</source>
        <translation>Le mesureur sur %1 n&apos;a pas acquitté la fin de la liste des chaînes, il l&apos;a donc peut-être enregistrée&#xa0;; aucun favori n&apos;a été envoyé, et %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The meter on %1 refused the channel list and keeps its old list; no favourites were sent, and %2</source>
        <translation>Le mesureur sur %1 a refusé la liste des chaînes et garde son ancienne liste&#xa0;; aucun favori n&apos;a été envoyé, et %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The channel list was not sent (%1); the meter on %2 keeps its old list; no favourites were sent, and %3</source>
        <translation>La liste des chaînes n&apos;a pas été envoyée (%1)&#xa0;; le mesureur sur %2 garde son ancienne liste&#xa0;; aucun favori n&apos;a été envoyé, et %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../link/meter_operation.cpp" line="-104"/>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the comport that the<byte value="xd"/>
Instrument is connected to...</source>
        <translation>Choisissez le port série auquel le<byte value="xd"/>
mesureur est relié...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot write %1: %2; nothing was sent to the meter on %3.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2&#xa0;; rien n&apos;a été envoyé au mesureur sur %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No answer from the meter on %1; nothing was sent, and it keeps its old list.</source>
        <translation>Aucune réponse du mesureur sur %1&#xa0;; rien n&apos;a été envoyé, et il garde son ancienne liste.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending channel list.</source>
        <translation>Envoi de la liste des chaînes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update favourites.</source>
        <translation>Mise à jour des favoris.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../link/main_firmware_update.cpp" line="+22"/>
        <source>1. Remove one battery from velmora quill.
2. Connect the charger when when you have closed this window.

This operation will take %1. 
Please don&apos;t use the computer when this is in progress.

%2</source>
        <translation>1. Retirez une batterie du Velmora Quill.
2. Branchez le chargeur une fois cette fenêtre fermée.

Cette opération durera %1. 
Veuillez ne pas utiliser l&apos;ordinateur pendant qu&apos;elle est en cours.

%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connect or reconnect charger to Velmora Quill...</source>
        <translation>Branchez ou rebranchez le chargeur sur le Velmora Quill...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flashing the new firmware...</source>
        <translation>Écriture du nouveau micrologiciel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update main firmware</source>
        <translation>Mise à jour du micrologiciel principal</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Main firmware sent to the meter on %1 (%2 bytes); the meter runs the new firmware.</source>
        <translation>Micrologiciel principal envoyé au mesureur sur %1 (%2 octets)&#xa0;; le mesureur utilise le nouveau micrologiciel.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The main firmware update on %1 failed</source>
        <translation>La mise à jour du micrologiciel principal sur %1 a échoué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 before the image was sent; nothing was sent to the meter.</source>
        <translation>%1 avant l&apos;envoi de l&apos;image&#xa0;; rien n&apos;a été envoyé au mesureur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 after %2 of %3 bytes; the meter has an incomplete image: run the update again.</source>
        <translation>%1 après %2 octets sur %3&#xa0;; l&apos;image dans le mesureur est incomplète&#xa0;: relancez la mise à jour.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 after the whole image was sent; the meter did not say that it runs the new firmware.</source>
        <translation>%1 après l&apos;envoi de toute l&apos;image&#xa0;; le mesureur n&apos;a pas indiqué qu&apos;il utilise le nouveau micrologiciel.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The instrument&apos;s loader did not answer within %1.</source>
        <translation>Le chargeur d&apos;amorçage du mesureur n&apos;a pas répondu en %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open main firmware.</source>
        <translation>Ouvrir le micrologiciel principal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Firmware (*.bin)|*.BIN</source>
        <translation>Micrologiciel principal (*.bin)|*.BIN</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Sending master firmware. %1 bytes left.</source>
        <translation>Envoi du micrologiciel principal. Octets restants&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Transmission failed.

Have you removed a battery?</source>
        <translation>Échec de la transmission.

Avez-vous retiré une batterie ?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Can&apos;t read the firmware file &apos;%1&apos;.</source>
        <translation>Impossible de lire le fichier de micrologiciel «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location filename="../link/meter_operation.cpp" line="+41"/>
        <source>No contact with instrument.</source>
        <translation>Aucun contact avec le mesureur.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Likely causes: the meter is switched off, it is connected to another port than %1, or its cable is loose or broken.</source>
        <translation>Causes probables&#xa0;: le mesureur de champ est éteint, il est relié à un autre port que %1, ou son câble est mal branché ou endommagé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Likely causes: the meter is switched off, it is connected to another port than %1 (%2), or its cable is loose or broken.</source>
        <translation>Causes probables&#xa0;: le mesureur de champ est éteint, il est relié à un autre port que %1 (%2), ou son câble est mal branché ou endommagé.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1

%2

%3</source>
        <translation>%1

%2

%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lost the connection to the meter on %1</source>
        <translation>Connexion perdue avec le mesureur sur %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too much data came at once from the meter on %1</source>
        <translation>Trop de données reçues d&apos;un coup du mesureur sur %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 entry</source>
        <translation>%1 entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <location filename="../link/slave_firmware_update.cpp" line="-156"/>
        <source>1. Remove one battery from velmora quill.
2. Connect the charger.
3. Wait until the instrument has started.
4. Then press OK.

This operation will take less then %1. 
Please don&apos;t use the computer when this is in progress.

%2</source>
        <translation>1. Retirez une batterie du Velmora Quill.
2. Branchez le chargeur.
3. Attendez que le mesureur ait démarré.
4. Appuyez ensuite sur OK.

Cette opération durera moins de %1. 
Veuillez ne pas utiliser l&apos;ordinateur pendant qu&apos;elle est en cours.

%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please check the result.<byte value="xd"/>
Disregard the warnings.<byte value="xd"/>
Check the last row, it should state:<byte value="xd"/>
WRITE OK  at XX:XX,   time:X.XXX sec</source>
        <translation>Veuillez vérifier le résultat.<byte value="xd"/>
Ne tenez pas compte des avertissements.<byte value="xd"/>
Vérifiez la dernière ligne, elle doit indiquer&#xa0;:<byte value="xd"/>
WRITE OK  at XX:XX,   time:X.XXX sec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please remove power from instrument, wait a few seconds<byte value="xd"/>
and then insert it again to restart.</source>
        <translation>Veuillez couper l&apos;alimentation du mesureur, attendre quelques secondes<byte value="xd"/>
puis la rétablir pour le redémarrer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for the programmer to release the port...</source>
        <translation>Attente de la libération du port par le programmateur...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed starting external programmer.</source>
        <translation>Échec du démarrage du programmateur externe.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Slave firmware update on %1 finished; the meter restarts once its power is restored.</source>
        <translation>Mise à jour du micrologiciel esclave sur %1 terminée&#xa0;; le mesureur redémarrera une fois son alimentation rétablie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The slave firmware update on %1 failed</source>
        <translation>La mise à jour du micrologiciel esclave sur %1 a échoué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; the meter was not changed.</source>
        <translation>%1&#xa0;; le mesureur n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 after the meter&apos;s line was passed through to the slave&apos;s bootloader; restart the meter by removing its power.</source>
        <translation>%1 après le renvoi de la ligne du mesureur vers le chargeur d&apos;amorçage de l&apos;esclave&#xa0;; redémarrez le mesureur en coupant son alimentation.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update slave firmware</source>
        <translation>Mise à jour du micrologiciel esclave</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The programmer did not release the port &apos;%1&apos; within %2.</source>
        <translation>Le programmateur n&apos;a pas libéré le port «&#xa0;%1&#xa0;» en %2.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open slave firmware.</source>
        <translation>Ouvrir le micrologiciel esclave.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Firmware (*.hex)|*.HEX</source>
        <translation>Micrologiciel esclave (*.hex)|*.HEX</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Can&apos;t write the settings file &apos;%1&apos;: %2.</source>
        <translation>Impossible d&apos;écrire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Starting external programmer.</source>
        <translation>Démarrage du programmateur externe.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restart</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <location filename="../link/channel_upload.h" line="+15"/>
        <source>Send channel list</source>
        <translation>Envoi de la liste des chaînes</translation>
    </message>
    <message>
        <location filename="../link/firmware_image_choice.cpp" line="+18"/>
        <source>Select file to program...</source>
        <translation>Choisissez le fichier à programmer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../link/meter_operation.cpp" line="+21"/>
        <source>INFO</source>
        <translation>INFORMATION</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Image: %1 (%2 bytes), on %3 (%4).</source>
        <translation>Image&#xa0;: %1 (%2 octets), sur le port %3 (%4).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1 (%2 bytes), on %3.</source>
        <translation>Image&#xa0;: %1 (%2 octets), sur le port %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1, on %2 (%3).</source>
        <translation>Image&#xa0;: %1, sur le port %2 (%3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1, on %2.</source>
        <translation>Image&#xa0;: %1, sur le port %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t open the firmware file &apos;%1&apos;: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier de micrologiciel «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The firmware file &apos;%1&apos; is empty. Nothing was sent to the instrument.</source>
        <translation>Le fichier de micrologiciel «&#xa0;%1&#xa0;» est vide. Rien n&apos;a été envoyé au mesureur.</translation>
    </message>
    <message>
        <location filename="../link/link_ui.cpp" line="+23"/>
        <source>%1 of %2 bytes (%3%), about %4 left</source>
        <translation>%1 octets sur %2 (%3&#xa0;%), encore %4 environ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 bytes (%3%)</source>
        <translation>%1 octets sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 of %3 bytes (%4%), about %5 left</source>
        <translation>%1 %2 octets sur %3 (%4&#xa0;%), encore %5 environ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 of %3 bytes (%4%)</source>
        <translation>%1 %2 octets sur %3 (%4&#xa0;%)</translation>
    </message>
    <message>
        <location filename="../link/meter_operation.h" line="+38"/>
        <source>Contacting Instrument.</source>
        <translation>Connexion au mesureur.</translation>
    </message>
    <message>
        <location filename="../link/duration_text.cpp" line="+12"/>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1-%2 minutes</source>
        <translation>%1 à %2 minutes</translation>
    </message>
    <message>
        <location filename="../link/programmer_process_posix.cpp" line="+63"/>
        <source>The outside programmer &apos;%1&apos; was not found on PATH.</source>
        <translation>Le programmateur externe «&#xa0;%1&#xa0;» est introuvable dans le PATH.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The outside programmer &apos;%1&apos; was not found.</source>
        <translation>Le programmateur externe «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <location filename="../app/send_check.cpp" line="+21"/>
        <source>the working file %1 cannot be read (%2), so no channel list would be sent</source>
        <translation>le fichier de travail %1 est illisible (%2)&#xa0;: aucune liste des chaînes ne serait envoyée</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked before sending, the channel list has 1 finding. The meter may not take it as intended.</source>
        <translation>Vérifiée avant l&apos;envoi, la liste des chaînes présente 1 anomalie. Le mesureur risque de ne pas la prendre en compte comme prévu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checked before sending, the channel list has %1 findings. The meter may not take it as intended.</source>
        <translation>Vérifiée avant l&apos;envoi, la liste des chaînes présente %1 anomalies. Le mesureur risque de ne pas la prendre en compte comme prévu.</translation>
    </message>
    <message>
        <location filename="../app/send_check.h" line="+20"/>
        <source>Channel list check</source>
        <translation>Vérification de la liste des chaînes</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <location filename="../link/serial_link.cpp" line="+45"/>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.</source>
        <translation>ERREUR, impossible d&apos;utiliser le port série «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.
%2</source>
        <translation>ERREUR, impossible d&apos;utiliser le port série «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ERROR, Can&apos;t get commport state.</source>
        <translation>ERREUR, impossible de lire l&apos;état du port série.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ERROR, Can&apos;t set commport state.</source>
        <translation>ERREUR, impossible de régler l&apos;état du port série.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>ERROR, No commport.</source>
        <translation>ERREUR, aucun port série.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Too much data arrived at once on &apos;%1&apos; (%2 bytes); the port was closed.</source>
        <translation>Trop de données sont arrivées d&apos;un coup sur «&#xa0;%1&#xa0;» (%2 octets)&#xa0;; le port a été fermé.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Lost the connection on &apos;%1&apos;: %2.</source>
        <translation>Connexion perdue sur «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ERROR, %1</source>
        <translation>ERREUR, %1</translation>
    </message>
    <message>
        <location filename="../link/serial_port_texts.cpp" line="+12"/>
        <source>reading the settings of %1 failed (%2)</source>
        <translation>échec de la lecture des réglages de %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>setting up %1 failed (%2)</source>
        <translation>échec de la configuration de %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reading %1 failed (%2)</source>
        <translation>échec de la lecture de %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing to %1 failed (%2)</source>
        <translation>échec de l&apos;écriture sur %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>waiting to write to %1 failed (%2)</source>
        <translation>échec de l&apos;attente avant l&apos;écriture sur %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>waiting for %1 to send failed (%2)</source>
        <translation>échec de l&apos;attente de la fin de l&apos;envoi par %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no device %1.</source>
        <translation>Le périphérique %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program.</source>
        <translation>%1 est utilisé par un autre programme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is in use by another program (%2).</source>
        <translation>%1 est utilisé par un autre programme (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Permission denied on %1: join the group &apos;%2&apos; and log in again.</source>
        <translation>Accès refusé à %1&#xa0;: ajoutez votre compte au groupe «&#xa0;%2&#xa0;» puis reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a serial device</source>
        <translation>%1 n&apos;est pas un périphérique série</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not open</source>
        <translation>%1 n&apos;est pas ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not open (%2)</source>
        <translation>%1 n&apos;est pas ouvert (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>writing to %1 made no progress for %2 seconds</source>
        <translation>l&apos;écriture sur %1 n&apos;a pas avancé pendant %2 secondes</translation>
    </message>
    <message>
        <location filename="../link/port_choices.cpp" line="+197"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>it is larger than %1 MiB</source>
        <translation>sa taille dépasse %1 Mio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the settings file %1 is not read (%2); COM1 to COM%3 open their default devices</source>
        <translation>le fichier de réglages %1 n&apos;est pas lu (%2)&#xa0;; les ports COM1 à COM%3 ouvrent leurs périphériques par défaut</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in the settings file %1, %2 is not a device path; %3 opens its default device</source>
        <translation>dans le fichier de réglages %1, %2 n&apos;est pas un chemin de périphérique&#xa0;; %3 ouvre son périphérique par défaut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in the settings file %1, %2 are not device paths; %3 open their default devices</source>
        <translation>dans le fichier de réglages %1, %2 ne sont pas des chemins de périphérique&#xa0;; %3 ouvrent leurs périphériques par défaut</translation>
    </message>
    <message>
        <location filename="../link/port_holders.cpp" line="+188"/>
        <source>process %1, lock file %2</source>
        <translation>processus %1, fichier verrou %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lock file %1</source>
        <translation>fichier verrou %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SerialPortsDialog</name>
    <message>
        <location filename="../app/port_settings.cpp" line="+39"/>
        <source>the settings file %1 is not written (%2); the choices hold until the editor ends</source>
        <translation>le fichier de réglages %1 n&apos;est pas écrit (%2)&#xa0;; les choix restent valables jusqu&apos;à la fermeture de l&apos;éditeur</translation>
    </message>
    <message>
        <location filename="../app/port_settings.h" line="+22"/>
        <source>the settings file %1 could not be written, so the choices were not saved; they hold until the editor ends</source>
        <translation>le fichier de réglages %1 n&apos;a pas pu être écrit, les choix n&apos;ont donc pas été enregistrés&#xa0;; ils restent valables jusqu&apos;à la fermeture de l&apos;éditeur</translation>
    </message>
    <message>
        <location filename="../app/serial_ports_dialog.cpp" line="+32"/>
        <source>is not a device path (it must start with /)</source>
        <translation>n&apos;est pas un chemin de périphérique (il doit commencer par /)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is not a serial device</source>
        <translation>n&apos;est pas un périphérique série</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../app/meter_actions.cpp" line="+46"/>
        <source>&amp;Send channel list to instrument</source>
        <translation>En&amp;voyer la liste au mesureur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On COM&amp;%1</source>
        <translation>Sur COM&amp;%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Update Main Firmware</source>
        <translation>Mettre à jour le micrologiciel &amp;principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>On COM%1</source>
        <translation>Sur COM%1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Updat&amp;e Slave Firmware</source>
        <translation>Mettre à jour le micrologiciel e&amp;sclave</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Serial ports…</source>
        <translation>Ports série…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is %2</source>
        <translation>%1 correspond à %2</translation>
    </message>
    <message>
        <location filename="../app/Unit1.cpp" line="+44"/>
        <source>Satellite list (*.lst)|*.LST</source>
        <translation>Liste de satellites (*.lst)|*.LST</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open satellite list.</source>
        <translation>Ouvrir une liste de satellites.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save satellite list.</source>
        <translation>Enregistrer la liste de satellites.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save satellite list as text file.</source>
        <translation>Enregistrer la liste de satellites en fichier texte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file (*.txt)|*.TXT</source>
        <translation>Fichier texte (*.txt)|*.TXT</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>&amp;Channel list</source>
        <translation>&amp;Liste des chaînes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save as</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print to file</source>
        <translation>Imprimer dans un &amp;fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importer CSV…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export CSV…</source>
        <translation>E&amp;xporter CSV…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add transponders…</source>
        <translation>&amp;Ajouter des transpondeurs…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Entry</source>
        <translation>&amp;Entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+83"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The folder this program was started in no longer exists, so there is no place for the working file %1.
Start the program again from an existing folder.</source>
        <translation>Le dossier depuis lequel ce programme a été lancé n&apos;existe plus&#xa0;; le fichier de travail %1 n&apos;a donc pas d&apos;emplacement.
Relancez le programme depuis un dossier existant.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Not written to %1</source>
        <translation>Non écrit dans %1</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The text file could not be written to</source>
        <translation>Impossible d&apos;écrire le fichier texte</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 transponder</source>
        <translation>%1 transpondeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 transponders</source>
        <translation>%1 transpondeurs</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete entry, Are you sure?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;entrée&#xa0;?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Mov&amp;e up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move to memory…</source>
        <translation>Dé&amp;placer vers la mémoire…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ort…</source>
        <translation>&amp;Trier…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set for se&amp;lected…</source>
        <translation>Appliquer à la sé&amp;lection…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find…</source>
        <translation>Rec&amp;hercher…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find &amp;next</source>
        <translation>Rechercher le suiva&amp;nt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find pre&amp;vious</source>
        <translation>Rechercher le précéd&amp;ent</translation>
    </message>
    <message>
        <location filename="../app/Unit1.h" line="+45"/>
        <source>Channel list editor for Velmora Quill.   </source>
        <translation>Éditeur de liste des chaînes pour Velmora Quill.   </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The grid holds changes that are not in the working file. Write them first?</source>
        <translation>La grille contient des modifications absentes du fichier de travail. Voulez-vous d&apos;abord les écrire&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is no channel list (%2). Open it anyway?</source>
        <translation>%1 n&apos;est pas une liste des chaînes (%2). Voulez-vous l&apos;ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another program changed the working file %1 since the editor last read or wrote it.

Reload: the grid shows the list in the file; Undo brings the grid&apos;s list back.
Overwrite: the file gets the grid&apos;s list.
Cancel: nothing is written or sent.</source>
        <translation>Un autre programme a modifié le fichier de travail %1 depuis la dernière lecture ou écriture de l&apos;éditeur.

«&#xa0;Recharger&#xa0;»&#xa0;: la grille affiche la liste du fichier&#xa0;; la commande Annuler du menu Entrée ramène la liste de la grille.
«&#xa0;Écraser&#xa0;»&#xa0;: le fichier reçoit la liste de la grille.
«&#xa0;Annuler&#xa0;»&#xa0;: rien n&apos;est écrit ni envoyé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opened %1: %2</source>
        <translation>%1 ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved %2 as %1</source>
        <translation>Enregistré sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed %2 to %1</source>
        <translation>Imprimé dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported %2 to %1</source>
        <translation>Exporté vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported %2 from %1</source>
        <translation>Importé depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Added %1</source>
        <translation>Ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (changed since saved)</source>
        <translation>%1 (modifié depuis l&apos;enregistrement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel list could not be opened from</source>
        <translation>Impossible d&apos;ouvrir la liste des chaînes du fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An entry inserted here pushes memory %1 (&quot;%2&quot;, %3 MHz) off the end of the list, and it is lost.

Insert anyway?</source>
        <translation>Une entrée insérée ici repousse la mémoire %1 («&#xa0;%2&#xa0;», %3 MHz) au-delà de la fin de la liste&#xa0;: elle sera perdue.

Voulez-vous insérer quand même&#xa0;?</translation>
    </message>
    <message>
        <location filename="../dialog/window_text.h" line="+11"/>
        <source>Channel list editor for Velmora Quill.           </source>
        <translation>Éditeur de liste des chaînes pour Velmora Quill.           </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../dialog/Unit2.cpp" line="+111"/>
        <source>File description</source>
        <translation>Description du fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Freq (MHz)</source>
        <translation>Fréq (MHz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SR</source>
        <translation>SR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pol</source>
        <translation>Pol</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V-21V</source>
        <translation>V-21V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H-21V</source>
        <translation>H-21V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R-21V</source>
        <translation>R-21V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L-21V</source>
        <translation>L-21V</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TSID</source>
        <translation>TSID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ONID</source>
        <translation>ONID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>22KHz</source>
        <translation>22KHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LNB Type</source>
        <translation>Type LNB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DVB</source>
        <translation>DVB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DSS</source>
        <translation>DSS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../dialog/Unit2.h" line="+46"/>
        <source>Memory %1</source>
        <translation>Mémoire %1</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <location filename="../transponders/transponder_import.cpp" line="+11"/>
        <source>the list is full</source>
        <translation>la liste est pleine</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>added as memory %1</source>
        <translation>ajouté en mémoire %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: memory %1 holds it</source>
        <translation>ignoré&#xa0;: déjà en mémoire %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: the same transponder as %1</source>
        <translation>ignoré&#xa0;: même transpondeur que %1</translation>
    </message>
    <message>
        <location filename="../app/transponder_dialog.cpp" line="+278"/>
        <source>it holds no satellite (&lt;sat&gt;)</source>
        <translation>il ne contient aucun satellite (&lt;sat&gt;)</translation>
    </message>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="-86"/>
        <source>line %1: %2 is no section header ([NAME])</source>
        <translation>ligne %1&#xa0;: %2 n&apos;est pas un en-tête de section ([NAME])</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is no transponder</source>
        <translation>%1 n&apos;est pas un transpondeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stands outside a [section]</source>
        <translation>%1 se trouve hors d&apos;une [section]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: %2 is no KEY = VALUE line</source>
        <translation>ligne %1&#xa0;: %2 n&apos;est pas une ligne KEY = VALUE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: unknown key %2</source>
        <translation>ligne %1&#xa0;: clé inconnue %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: %2 has no value</source>
        <translation>ligne %1&#xa0;: %2 n&apos;a pas de valeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: %2 is given twice</source>
        <translation>ligne %1&#xa0;: %2 figure deux fois</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_pugixml.cpp" line="+36"/>
        <source>frequency %1 is no whole number</source>
        <translation>frequency %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="+68"/>
        <source>no DELIVERY_SYSTEM</source>
        <translation>DELIVERY_SYSTEM manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no FREQUENCY</source>
        <translation>FREQUENCY manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no POLARIZATION</source>
        <translation>POLARIZATION manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no SYMBOL_RATE</source>
        <translation>SYMBOL_RATE manquant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DELIVERY_SYSTEM %1 is neither DVBS nor DVBS2</source>
        <translation>DELIVERY_SYSTEM %1 n&apos;est ni DVBS ni DVBS2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FREQUENCY %1 is no whole number</source>
        <translation>FREQUENCY %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SYMBOL_RATE %1 is no whole number</source>
        <translation>SYMBOL_RATE %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>POLARIZATION %1 is none of HORIZONTAL, VERTICAL, LEFT, RIGHT</source>
        <translation>POLARIZATION %1 n&apos;est ni HORIZONTAL, ni VERTICAL, ni LEFT, ni RIGHT</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_pugixml.cpp" line="+2"/>
        <source>symbol_rate %1 is no whole number</source>
        <translation>symbol_rate %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>polarization %1 is no whole number</source>
        <translation>polarization %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>polarization %1 is no polarisation code (0 H, 1 V, 2 L, 3 R)</source>
        <translation>polarization %1 n&apos;est pas un code de polarisation (0 H, 1 V, 2 L, 3 R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fec_inner %1 is no whole number</source>
        <translation>fec_inner %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fec_inner %1 is no FEC code (0 to 10, or 15 for none)</source>
        <translation>fec_inner %1 n&apos;est pas un code FEC (0 à 10, ou 15 pour aucun)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>system %1 is no whole number</source>
        <translation>system %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>system %1 is no system code (0 DVB-S, 1 DVB-S2)</source>
        <translation>system %1 n&apos;est pas un code de système (0 DVB-S, 1 DVB-S2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tsid %1 is no whole number</source>
        <translation>tsid %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>onid %1 is no whole number</source>
        <translation>onid %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>the position of its &lt;sat&gt; (%1) is no position</source>
        <translation>la position de son &lt;sat&gt; (%1) n&apos;est pas une position</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frequency</source>
        <translation>frequency manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no symbol_rate</source>
        <translation>symbol_rate manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no polarization</source>
        <translation>polarization manquant</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>more than %1 XML tags, far more than any satellites.xml holds</source>
        <translation>plus de %1 balises XML, bien plus qu&apos;aucun fichier satellites.xml n&apos;en contient</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>broken XML: a NUL byte</source>
        <translation>XML invalide&#xa0;: un octet NUL</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>broken XML: %1</source>
        <translation>XML invalide&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no &lt;satellites&gt; element</source>
        <translation>aucun élément &lt;satellites&gt;</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_shared.cpp" line="+61"/>
        <source>broken UTF-16 text (a lone surrogate at byte %1)</source>
        <translation>texte UTF-16 invalide (une moitié de paire de substitution isolée à l&apos;octet %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>broken UTF-16 text (an odd number of bytes)</source>
        <translation>texte UTF-16 invalide (nombre d&apos;octets impair)</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_unsupported.cpp" line="+10"/>
        <source>satellites.xml files are not supported in this build (it has no XML library); dvbv5 and legacy scan tables are</source>
        <translation>les fichiers satellites.xml ne sont pas pris en charge par cette version (compilée sans bibliothèque XML)&#xa0;; les tables de balayage dvbv5 et de l&apos;ancien format le sont</translation>
    </message>
    <message>
        <location filename="../transponders/transponder.cpp" line="+14"/>
        <source>DVB-S2: the meter&apos;s list holds DVB and DSS only</source>
        <translation>DVB-S2&#xa0;: la liste du mesureur ne contient que DVB et DSS</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>FEC %1: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only</source>
        <translation>FEC %1&#xa0;: la liste n&apos;accepte que 1/2, 2/3, 3/4, 5/6, 6/7 et 7/8</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FEC &apos;%1&apos; is no FEC rate</source>
        <translation>le FEC «&#xa0;%1&#xa0;» n&apos;est pas un taux FEC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frequency %1 MHz (%2 kHz) is below %3 MHz</source>
        <translation>la fréquence %1 MHz (%2 kHz) est inférieure à %3 MHz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>frequency %1 MHz (%2 kHz) is above %3 MHz</source>
        <translation>la fréquence %1 MHz (%2 kHz) est supérieure à %3 MHz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>symbol rate %1 ksymbols/s (%2 symbols/s) is above %3</source>
        <translation>le débit symbole %1 ksymboles/s (%2 symboles/s) dépasse %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>symbol rate %1 ksymbols/s (%2 symbols/s) is no rate</source>
        <translation>le débit symbole %1 ksymboles/s (%2 symboles/s) n&apos;est pas un débit valable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no polarisation</source>
        <translation>aucune polarisation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSID %1 is outside 0 to 65535</source>
        <translation>le TSID %1 n&apos;est pas compris entre 0 et 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ONID %1 is outside 0 to 65535</source>
        <translation>l&apos;ONID %1 n&apos;est pas compris entre 0 et 65535</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file holds more than %1 transponders; the rest is not read</source>
        <translation>le fichier contient plus de %1 transpondeurs&#xa0;; le reste n&apos;est pas lu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the tables hold more than %1 transponders together; the rest is not read</source>
        <translation>les tables contiennent ensemble plus de %1 transpondeurs&#xa0;; le reste n&apos;est pas lu</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 MHz is in neither C band (3400 to 4200 MHz) nor Ku band (10700 to 12750 MHz): no LNB type is taken for it unless one is chosen</source>
        <translation>%1 MHz n&apos;est ni en bande C (3400 à 4200 MHz) ni en bande Ku (10700 à 12750 MHz)&#xa0;: aucun type de LNB n&apos;est retenu pour cette fréquence, sauf si vous en choisissez un</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no FEC given, taken as %1</source>
        <translation>FEC non indiqué, %1 retenu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FEC AUTO, taken as %1</source>
        <translation>FEC AUTO, %1 retenu</translation>
    </message>
    <message>
        <location filename="../transponders/transponder_source.cpp" line="+66"/>
        <source>%1: the same file as %2; read once</source>
        <translation>%1&#xa0;: même fichier que %2&#xa0;; lu une seule fois</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the scan tables in %1 cannot be read (%2); the Debian package %3 installs them</source>
        <translation>impossible de lire les tables de balayage de %1 (%2)&#xa0;; le paquet Debian %3 les installe</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no &lt;sat&gt; at %1</source>
        <translation>aucun &lt;sat&gt; à la position %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a table for %1, not %2</source>
        <translation>une table pour %1, pas pour %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its name ends in no orbital position (such as 19.2E); name the position</source>
        <translation>son nom ne se termine pas par une position orbitale (par exemple 19.2E)&#xa0;; indiquez la position</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>no scan table for %1 in %2</source>
        <translation>aucune table de balayage pour %1 dans %2</translation>
    </message>
</context>
<context>
    <name>quill::app::ChannelGridView</name>
    <message>
        <location filename="../app/channel_grid_view.cpp" line="+14"/>
        <source>Channel list</source>
        <translation>Liste des chaînes</translation>
    </message>
</context>
<context>
    <name>quill::app::ChannelTableModel</name>
    <message>
        <location filename="../app/channel_table_model.cpp" line="+39"/>
        <source>%1: empty</source>
        <translation>%1&#xa0;: vide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quill::app::FindBar</name>
    <message>
        <location filename="../app/find_bar.cpp" line="+27"/>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name or Freq</source>
        <translation>Nom ou Fréq</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No match</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>quill::app::MeterActions</name>
    <message>
        <location filename="../app/meter_actions.h" line="+53"/>
        <source>An upload is running on %1. Cancel it and exit?</source>
        <translation>Un envoi est en cours sur %1. Voulez-vous l&apos;annuler et quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A main firmware update is running on %1. Stopping it now can leave the meter without working firmware until the update is run again. Cancel it and exit?</source>
        <translation>Une mise à jour du micrologiciel principal est en cours sur %1. L&apos;arrêter maintenant peut laisser le mesureur sans micrologiciel fonctionnel jusqu&apos;à ce que la mise à jour soit relancée. Voulez-vous l&apos;annuler et quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A slave firmware update is running on %1. Stopping it now can leave the meter waiting for the programmer until its power is removed. Cancel it and exit?</source>
        <translation>Une mise à jour du micrologiciel esclave est en cours sur %1. L&apos;arrêter maintenant peut laisser le mesureur en attente du programmateur jusqu&apos;à ce que son alimentation soit coupée. Voulez-vous l&apos;annuler et quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>quill::app::MoveToMemoryDialog</name>
    <message>
        <location filename="../app/list_edit_dialogs.cpp" line="+76"/>
        <source>&amp;Memory:</source>
        <translation>&amp;Mémoire&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="+27"/>
        <source>Move to memory</source>
        <translation>Déplacer vers la mémoire</translation>
    </message>
</context>
<context>
    <name>quill::app::SerialPortsDialog</name>
    <message>
        <location filename="../app/serial_ports_dialog.cpp" line="+9"/>
        <source>Serial ports</source>
        <translation>Ports série</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial devices present:</source>
        <translation>Périphériques série présents&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 (set by QUILL_COM%2)</source>
        <translation>%1 (défini par QUILL_COM%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default (%1)</source>
        <translation>Par défaut (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (not present)</source>
        <translation>%1 (absent)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>COM%1: &apos;%2&apos; %3.</source>
        <translation>COM%1&#xa0;: «&#xa0;%2&#xa0;» %3.</translation>
    </message>
</context>
<context>
    <name>quill::app::SetFieldDialog</name>
    <message>
        <location filename="../app/list_edit_dialogs.cpp" line="+42"/>
        <source>&amp;Field:</source>
        <translation>&amp;Champ&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Text:</source>
        <translation>&amp;Texte&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;E/W:</source>
        <translation>&amp;E/W&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="+28"/>
        <source>Set for selected</source>
        <translation>Appliquer à la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected entry in use gets this value.</source>
        <translation>L&apos;entrée utilisée sélectionnée reçoit cette valeur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 selected entries in use get this value.</source>
        <translation>Les %1 entrées utilisées sélectionnées reçoivent cette valeur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a number, such as %1.</source>
        <translation>Saisissez un nombre, par exemple %1.</translation>
    </message>
</context>
<context>
    <name>quill::app::SortDialog</name>
    <message>
        <location filename="../app/list_edit_dialogs.cpp" line="-40"/>
        <source>&amp;By:</source>
        <translation>Trier &amp;par&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Descending</source>
        <translation>Ordre &amp;décroissant</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="-24"/>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every entry in use takes its place in the new order.</source>
        <translation>Chaque entrée utilisée prend sa place dans le nouvel ordre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 selected entries take the memories they hold in the new order.</source>
        <translation>Les %1 entrées sélectionnées sont remises dans le nouvel ordre au sein des mémoires qu&apos;elles occupent.</translation>
    </message>
</context>
<context>
    <name>quill::app::TransponderDialog</name>
    <message>
        <location filename="../app/transponder_dialog.cpp" line="-240"/>
        <source>Add transponders from a scan table or satellites.xml.</source>
        <translation>Ajouter des transpondeurs depuis une table de balayage ou un fichier satellites.xml.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan tables and satellites.xml|*|XML files|*.xml</source>
        <translation>Tables de balayage et satellites.xml|*|Fichiers XML|*.xml</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+163"/>
        <source>… and %1 more</source>
        <translation>… et encore %1</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Install them with “apt install %1”, or read a scan table or a satellites.xml of your own with “From file…”.</source>
        <translation>Installez-les avec «&#xa0;apt install %1&#xa0;», ou lisez votre propre table de balayage ou fichier satellites.xml avec «&#xa0;Depuis un fichier…&#xa0;».</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Satellites of the installed scan tables (%1); Ctrl or Shift picks several:</source>
        <translation>Satellites des tables de balayage installées (%1)&#xa0;; Ctrl ou Maj pour en choisir plusieurs&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Usable</source>
        <translation>Utilisables</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Satellites of the installed scan tables</source>
        <translation>Satellites des tables de balayage installées</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From &amp;file…</source>
        <translation>Depuis un &amp;fichier…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose one satellite of the file</source>
        <translation>Choisissez un satellite du fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite of the file</source>
        <translation>Satellite du fichier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its position, such as 19.2E</source>
        <translation>Sa position, par exemple 19.2E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position of the file&apos;s satellite</source>
        <translation>Position du satellite du fichier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>By band: Universal, or 5.15 C in C band</source>
        <translation>Selon la bande&#xa0;: Universal, ou 5.15 C en bande C</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LNB type</source>
        <translation>Type de LNB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DiSEqC input</source>
        <translation>Entrée DiSEqC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>22 kHz</source>
        <translation>Signal 22 kHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FEC for “AUTO”</source>
        <translation>FEC pour «&#xa0;AUTO&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For all of them</source>
        <translation>Pour tous</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Transponders to add</source>
        <translation>Transpondeurs à ajouter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 holds no scan table whose name ends in an orbital position (such as Astra-19.2E).</source>
        <translation>%1 ne contient aucune table de balayage dont le nom se termine par une position orbitale (par exemple Astra-19.2E).</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+147"/>
        <source>Left out: %1</source>
        <translation>Ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The transponders could not be read from</source>
        <translation>Impossible de lire les transpondeurs du fichier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No transponders could be read from</source>
        <translation>Aucun transpondeur n&apos;a pu être lu dans le fichier</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no position</source>
        <translation>sans position</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>left out</source>
        <translation>non coché</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose one satellite of the file.</source>
        <translation>Choisissez un satellite du fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file&apos;s name ends in no orbital position: type the satellite&apos;s position, such as 19.2E.</source>
        <translation>Le nom du fichier ne se termine pas par une position orbitale&#xa0;: saisissez la position du satellite, par exemple 19.2E.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick a satellite, or a file with “From file…”.</source>
        <translation>Choisissez un satellite, ou un fichier avec «&#xa0;Depuis un fichier…&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No transponders.</source>
        <translation>Aucun transpondeur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to add</source>
        <translation>%1 à ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to add as memory %2</source>
        <translation>%1 à ajouter en mémoire %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to add as memories %2 to %3</source>
        <translation>%1 à ajouter dans les mémoires %2 à %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 already in the list</source>
        <translation>, %1 déjà dans la liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 refused (%2 of them: %3)</source>
        <translation>, %1 refusé(s) (dont %2&#xa0;: %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 refused</source>
        <translation>, %1 refusé(s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 left out</source>
        <translation>, %1 non coché(s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../app/transponder_dialog.h" line="+33"/>
        <source>Add transponders</source>
        <translation>Ajouter des transpondeurs</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>repeated in the tables</source>
        <translation>en double dans les tables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeated in the file</source>
        <translation>en double dans le fichier</translation>
    </message>
</context>
</TS>
