<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Columns</name>
    <message>
        <location filename="../table/column_description.cpp" line="+29"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Freq</source>
        <translation>Freq</translation>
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
        <translation>Pos con E/W</translation>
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
        <translation>Tipo LNB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <location filename="../app/csv_commands.cpp" line="+26"/>
        <source>Save satellite list as CSV file.</source>
        <translation>Salva lista satelliti come file CSV.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV file (*.csv)|*.CSV</source>
        <translation>File CSV (*.csv)|*.CSV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import satellite list from CSV file.</source>
        <translation>Importa lista satelliti da file CSV.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV file (*.csv)|*.CSV|All files (*)|*</source>
        <translation>File CSV (*.csv)|*.CSV|Tutti i file (*)|*</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> %1 row was left out.</source>
        <translation> %1 riga è stata esclusa.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> %1 rows were left out.</source>
        <translation> %1 righe sono state escluse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> %1 value was changed to what the editor stores.</source>
        <translation> %1 valore è stato adattato alla forma salvata dall&apos;editor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> %1 values were changed to what the editor stores.</source>
        <translation> %1 valori sono stati adattati alla forma salvata dall&apos;editor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

Yes reads the whole file as Latin-1: every character beyond ASCII is one byte, so names written as UTF-8 come out garbled.
No reads it as UTF-8 and leaves out the rows with bytes that are not UTF-8.
Cancel imports nothing.</source>
        <translation>

«Sì» legge tutto il file come Latin-1: ogni carattere oltre l&apos;ASCII occupa un byte, quindi i nomi scritti in UTF-8 risultano illeggibili.
«No» lo legge come UTF-8 ed esclude le righe con byte non UTF-8.
«Annulla» non importa nulla.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The CSV file could not be written to</source>
        <translation>Impossibile scrivere il file CSV</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 entry read from %2 (read as Latin-1 text).</source>
        <translation>%1 voce letta da %2 (file letto come testo Latin-1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from %2 (read as Latin-1 text).</source>
        <translation>%1 voci lette da %2 (file letto come testo Latin-1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entry read from %2.</source>
        <translation>%1 voce letta da %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from %2.</source>
        <translation>%1 voci lette da %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

Nothing is left to import; the channel list stays as it is.</source>
        <translation>

Non resta nulla da importare; la lista canali rimane invariata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> The file holds no entries.</source>
        <translation> Il file non contiene voci.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

OK replaces the channel list with the imported one; Cancel leaves it as it is.</source>
        <translation>

«OK» sostituisce la lista canali con quella importata; «Annulla» la lascia invariata.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 entry read from the clipboard.</source>
        <translation>%1 voce letta dagli appunti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from the clipboard.</source>
        <translation>%1 voci lette dagli appunti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

Nothing is left to paste; the channel list stays as it is.</source>
        <translation>

Non resta nulla da incollare; la lista canali rimane invariata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> %1 entry at the end of the list is pushed past memory 299 and lost.</source>
        <translation> %1 voce alla fine della lista viene spinta oltre la memoria 299 e va persa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> %1 entries at the end of the list are pushed past memory 299 and lost.</source>
        <translation> %1 voci alla fine della lista vengono spinte oltre la memoria 299 e vanno perse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

OK pastes the entries at the current row; Cancel leaves the channel list as it is.</source>
        <translation>

«OK» incolla le voci alla riga corrente; «Annulla» lascia invariata la lista canali.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not in the file:</source>
        <translation>Assenti nel file:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out:</source>
        <translation>Righe escluse:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Changed:</source>
        <translation>Modifiche:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The CSV file could not be read from</source>
        <translation>Impossibile leggere il file CSV</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No channel list could be imported from</source>
        <translation>Impossibile importare una lista canali da</translation>
    </message>
    <message>
        <location filename="../app/csv_commands.h" line="+47"/>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <location filename="../table/csv_import.cpp" line="+27"/>
        <source>&apos;%1&apos; is no memory number (0 to %2)</source>
        <translation>«%1» non è un numero di memoria (da 0 a %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>memory %1 is already on line %2</source>
        <translation>la memoria %1 è già alla riga %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no free memory left</source>
        <translation>nessuna memoria libera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a quotation mark cannot be stored in the list file</source>
        <translation>le virgolette non possono essere salvate nel file della lista</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>read as %1; a spreadsheet had made it a date</source>
        <translation>letto come %1; un foglio di calcolo lo aveva trasformato in una data</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>not a column of the list; not read</source>
        <translation>non è una colonna della lista; non letta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1: the column %2 appears twice</source>
        <translation>riga %1: la colonna %2 compare due volte</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>a NUL byte cannot be stored in the list file</source>
        <translation>un byte NUL non può essere salvato nel file della lista</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more than %1 bytes</source>
        <translation>più di %1 byte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cut to %1 characters</source>
        <translation>troncata a %1 caratteri</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>longer than %1 characters; the list file gives back its first %1</source>
        <translation>più lunga di %1 caratteri; il file della lista ne restituisce solo i primi %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its values are separated by &apos;%1&apos;, the file&apos;s by &apos;%2&apos;</source>
        <translation>i suoi valori sono separati da «%1», quelli del file da «%2»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, and the row has no other value</source>
        <translation>%1, e la riga non ha altri valori</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no value in a column of the list</source>
        <translation>nessun valore in una colonna della lista</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more than %1 bytes in one cell</source>
        <translation>più di %1 byte in una cella</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 fields, the header has %2</source>
        <translation>%1 campi, l&apos;intestazione ne ha %2</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>no %1 column: stored as %2 in every row</source>
        <translation>manca la colonna %1: in ogni riga viene memorizzato %2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the file is UTF-16 text; save it as CSV in UTF-8</source>
        <translation>il file è un testo UTF-16; salvarlo come CSV in UTF-8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>read as Latin-1: line %1 holds the byte %2, which is not UTF-8</source>
        <translation>letto come Latin-1: la riga %1 contiene il byte %2, che non è UTF-8</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no entries to paste</source>
        <translation>nessuna voce da incollare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no header row with a Freq column: this is not a channel list in CSV</source>
        <translation>manca una riga di intestazione con la colonna Freq: non è una lista canali in formato CSV</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>and %1 more row</source>
        <translation>e %1 altra riga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and %1 more rows</source>
        <translation>e altre %1 righe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line %1, %2: %3</source>
        <translation>riga %1, %2: %3</translation>
    </message>
    <message>
        <location filename="../table/csv_records.cpp" line="+59"/>
        <source>a quoted field is not closed: from line %1 to the end of the file (%2 line)</source>
        <translation>un campo tra virgolette non è chiuso: dalla riga %1 alla fine del file (%2 riga)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a quoted field is not closed: from line %1 to the end of the file (%2 lines)</source>
        <translation>un campo tra virgolette non è chiuso: dalla riga %1 alla fine del file (%2 righe)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a quotation mark inside a quoted field must be doubled</source>
        <translation>in un campo tra virgolette, le virgolette interne vanno raddoppiate</translation>
    </message>
    <message>
        <location filename="../table/csv_encoding.cpp" line="+56"/>
        <source>the byte %1 is not UTF-8</source>
        <translation>il byte %1 non è UTF-8</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the character %1 (%2) does not fit the meter&apos;s 8-bit text</source>
        <translation>il carattere %1 (%2) non è rappresentabile nel testo a 8 bit del misuratore</translation>
    </message>
</context>
<context>
    <name>EditorApplication</name>
    <message>
        <location filename="../app/editor_application.cpp" line="+61"/>
        <source>There was not enough memory to finish the last command.</source>
        <translation>Memoria insufficiente per completare l&apos;ultimo comando.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>QUILL_TRACE: no serial trace is written: %1.</source>
        <translation>QUILL_TRACE: non viene scritta alcuna traccia seriale: %1.</translation>
    </message>
    <message>
        <location filename="../app/editor_application.h" line="+14"/>
        <source>Channel list editor</source>
        <translation>Editor lista canali</translation>
    </message>
</context>
<context>
    <name>EditorStart</name>
    <message>
        <location filename="../app/main.cpp" line="+60"/>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <location filename="../table/entry_review.cpp" line="+25"/>
        <source>&apos;%1&apos; is no number</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a plain whole number</source>
        <translation>«%1» non è un semplice numero intero</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>symbol rate %1 is above %2</source>
        <translation>il symbol rate %1 supera %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 is above %3</source>
        <translation>%1 %2 supera %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>empty, stored as &apos;%1&apos;</source>
        <translation>vuoto, memorizzato come «%1»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frequency</source>
        <translation>manca la frequenza</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 MHz is below %2</source>
        <translation>%1 MHz è inferiore a %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>longer than %1 characters, cut to &apos;%2&apos;</source>
        <translation>più lungo di %1 caratteri, troncato a «%2»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>position &apos;%1&apos; is above 200.0</source>
        <translation>la posizione «%1» supera 200.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>position &apos;%1&apos; is out of range</source>
        <translation>la posizione «%1» è fuori dall&apos;intervallo ammesso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no polarisation (V, H, R, L, V21, H21, R21, L21)</source>
        <translation>«%1» non è una polarizzazione (V, H, R, L, V21, H21, R21, L21)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; is no FEC rate (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)</source>
        <translation>«%1» non è un valore FEC (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is neither E nor W</source>
        <translation>«%1» non è né E né W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no DiSEqC input (No, 1 to 4)</source>
        <translation>«%1» non è un ingresso DiSEqC (No, da 1 a 4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not LNB, Off or On</source>
        <translation>«%1» non è LNB, Off o On</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no LNB type (0 to %2)</source>
        <translation>«%1» non è un tipo di LNB (da 0 a %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is neither DVB nor DSS</source>
        <translation>«%1» non è né DVB né DSS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is stored as &apos;%2&apos;</source>
        <translation>«%1» viene memorizzato come «%2»</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../app/file_dialogs.h" line="+62"/>
        <source>%1 exists. Replace it?</source>
        <translation>%1 esiste già. Vuole sostituirlo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is the working file, which holds the channel list. Choose another name.</source>
        <translation>Questo è il file di lavoro, che contiene la lista canali. Scegliere un altro nome.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <location filename="../table/file_io.cpp" line="+18"/>
        <source>Not a regular file: it is %1.</source>
        <translation>Non è un file normale: è %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is larger than %1, more than any channel list or firmware image can be.</source>
        <translation>Il file supera %1, più di quanto possa occupare qualsiasi lista canali o immagine del firmware.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Not enough memory to read the file (%1 bytes).</source>
        <translation>Memoria insufficiente per leggere il file (%1 byte).</translation>
    </message>
    <message>
        <location filename="../table/file_io_texts.h" line="+20"/>
        <source>a FIFO (named pipe)</source>
        <translation>una FIFO (pipe con nome)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a plain file</source>
        <translation>un file speciale</translation>
    </message>
</context>
<context>
    <name>LeftOutReport</name>
    <message>
        <location filename="../app/left_out_report.h" line="+13"/>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The working file loses them at the next change to the list.</source>
        <translation>Il file di lavoro le perde alla prossima modifica della lista.</translation>
    </message>
</context>
<context>
    <name>LegacyScanTable</name>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="+147"/>
        <source>a line %1 needs a frequency, a polarisation, a symbol rate and a FEC</source>
        <translation>una riga %1 richiede frequenza, polarizzazione, symbol rate e FEC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a line %1 has %2 values, at most %3</source>
        <translation>una riga %1 ha %2 valori, ma ne ammette al massimo %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is no whole number</source>
        <translation>la frequenza %1 non è un numero intero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>polarisation %1 is none of H, V, L, R</source>
        <translation>la polarizzazione %1 non è tra H, V, L, R</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>symbol rate %1 is no whole number</source>
        <translation>il symbol rate %1 non è un numero intero</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <location filename="../table/list_check.cpp" line="+61"/>
        <source>the line has %1 fields, not %2</source>
        <translation>la riga ha %1 campi, non %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>code &apos;%1&apos; in the file is not 0 to %2</source>
        <translation>il codice «%1» nel file non è compreso tra 0 e %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a NUL byte in the header; the reader ends the text there</source>
        <translation>un byte NUL nell&apos;intestazione: in lettura il testo finisce lì</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a NUL byte in the file; the reader ends the text there</source>
        <translation>un byte NUL nel file: in lettura il testo finisce lì</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>list: %1</source>
        <translation>lista: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>memory %1: %2</source>
        <translation>memoria %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>memory %1, %2: %3</source>
        <translation>memoria %1, %2: %3</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>same frequency, polarisation and position as memory %1</source>
        <translation>stessa frequenza, polarizzazione e posizione della memoria %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no entry in use</source>
        <translation>nessuna voce in uso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no &quot;VERSION&quot; header</source>
        <translation>manca l&apos;intestazione &quot;VERSION&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>binary content (a NUL byte at offset %1)</source>
        <translation>contenuto binario (un byte NUL all&apos;offset %1)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1: this is not a channel list</source>
        <translation>%1: non è una lista canali</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>more than %1 entries; %2 would be left out</source>
        <translation>più di %1 voci; %2 verrebbero escluse</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <location filename="../app/list_document.cpp" line="+19"/>
        <source>The channel list could not be saved to</source>
        <translation>Impossibile salvare la lista canali in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing was saved to</source>
        <translation>Nulla è stato salvato in</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list has not been written to the working file %1 yet.</source>
        <translation>La lista non è ancora stata scritta nel file di lavoro %1.</translation>
    </message>
</context>
<context>
    <name>ListEditCommands</name>
    <message>
        <location filename="../app/list_edit_commands.cpp" line="+20"/>
        <source>Delete %1 entries, Are you sure?</source>
        <translation>Vuole davvero eliminare %1 voci?</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>1 entry</source>
        <translation>1 voce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries</source>
        <translation>%1 voci</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Nothing was pasted: %1.</source>
        <translation>Non è stato incollato nulla: %1.</translation>
    </message>
    <message>
        <location filename="../app/list_edit_commands.h" line="+51"/>
        <source>%1 %2 stored as %3 in %4.

OK sets it; Cancel leaves the channel list as it is.</source>
        <translation>%1 %2 viene memorizzato come %3 in %4.

«OK» lo imposta; «Annulla» lascia invariata la lista canali.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <location filename="../table/list_files.cpp" line="+25"/>
        <source>The channel list in %1 is already open in another editor (process %2).</source>
        <translation>La lista canali in %1 è già aperta in un altro editor (processo %2).</translation>
    </message>
    <message>
        <location filename="../table/list_lock.cpp" line="+27"/>
        <source>The channel list in %1 is being written by %2 (process %3); try again when it has ended.</source>
        <translation>La lista canali in %1 è in fase di scrittura da parte di %2 (processo %3); riprovare quando avrà terminato.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The channel list in %1 cannot be locked against a second editor: %2: %3.</source>
        <translation>Impossibile bloccare la lista canali in %1 per impedirne l&apos;apertura in un secondo editor: %2: %3.</translation>
    </message>
    <message>
        <location filename="../table/list_lock_posix.cpp" line="+39"/>
        <source>it holds %1 bytes, more than a lock file ever does</source>
        <translation>contiene %1 byte, più di quanti ne contenga mai un file di lock</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a folder, not a lock file</source>
        <translation>è una cartella, non un file di lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a symbolic link, not a lock file</source>
        <translation>è un collegamento simbolico, non un file di lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a FIFO (named pipe), not a lock file</source>
        <translation>è una FIFO (pipe con nome), non un file di lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a character device, not a lock file</source>
        <translation>è un dispositivo a caratteri, non un file di lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a block device, not a lock file</source>
        <translation>è un dispositivo a blocchi, non un file di lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a socket, not a lock file</source>
        <translation>è un socket, non un file di lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a plain file, not a lock file</source>
        <translation>è un file speciale, non un file di lock</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>it keeps being replaced</source>
        <translation>continua a essere sostituito</translation>
    </message>
</context>
<context>
    <name>ListReader</name>
    <message>
        <location filename="../table/list_reader.cpp" line="+92"/>
        <source>Only the first %1 entries were loaded; %2 more were left out.</source>
        <translation>Sono state caricate solo le prime %1 voci; voci in più escluse: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line %1, memory %2: &quot;%3&quot;</source>
        <translation>riga %1, memoria %2: «%3»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>and %1 more: lines %2 to %3, memories %4 to %5</source>
        <translation>e altre %1: righe da %2 a %3, memorie da %4 a %5</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../app/message_box.cpp" line="+105"/>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2:
%3</source>
        <translation>%1 %2:
%3</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Send anyway</source>
        <translation>Invia comunque</translation>
    </message>
</context>
<context>
    <name>MeterOperations</name>
    <message>
        <location filename="../link/channel_upload.cpp" line="+41"/>
        <location filename="../link/slave_firmware_update.cpp" line="+177"/>
        <source>Restarting instrument.</source>
        <translation>Riavvio del misuratore.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>after the channel list was sent (the end of its transfer was not acknowledged, so the meter may have stored it); sync and the restart were sent without waiting for answers.</source>
        <translation>dopo l&apos;invio della lista canali (la fine del trasferimento non è stata confermata, quindi il misuratore potrebbe averla memorizzata); il comando sync e il riavvio sono stati inviati senza attendere risposte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>after the channel list was stored, without the favourites list; sync and the restart were sent without waiting for answers.</source>
        <translation>dopo la memorizzazione della lista canali, senza la lista dei preferiti; il comando sync e il riavvio sono stati inviati senza attendere risposte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list and the favourites list were stored; sync and the restart were sent without waiting for answers.</source>
        <translation>dopo la memorizzazione della lista canali e della lista dei preferiti; il comando sync e il riavvio sono stati inviati senza attendere risposte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>after the restart was sent; the channel list was stored.</source>
        <translation>dopo l&apos;invio del comando di riavvio; la lista canali è stata memorizzata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>after the restart was sent; the meter may have stored the channel list.</source>
        <translation>dopo l&apos;invio del comando di riavvio; il misuratore potrebbe aver memorizzato la lista canali.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>after the restart was sent; the meter keeps its old list.</source>
        <translation>dopo l&apos;invio del comando di riavvio; il misuratore conserva la lista precedente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list was sent; the end of its transfer was not acknowledged, so the meter may have stored it, and it was not restarted.</source>
        <translation>dopo l&apos;invio della lista canali; la fine del trasferimento non è stata confermata, quindi il misuratore potrebbe averla memorizzata, e non è stato riavviato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>before the channel list was stored; the meter keeps its old list and was not restarted.</source>
        <translation>prima della memorizzazione della lista canali; il misuratore conserva la lista precedente e non è stato riavviato.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>after the channel list was stored; the favourites list and the restart were not sent.</source>
        <translation>dopo la memorizzazione della lista canali; la lista dei preferiti e il comando di riavvio non sono stati inviati.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list and the favourites list were stored; the restart was not sent.</source>
        <translation>dopo la memorizzazione della lista canali e della lista dei preferiti; il comando di riavvio non è stato inviato.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The meter on %1 stopped answering</source>
        <translation>Il misuratore su %1 ha smesso di rispondere</translation>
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
        <translation>il misuratore si riavvia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the meter did not greet after its restart.</source>
        <translation>il misuratore non si è annunciato dopo il riavvio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Channel list sent to the meter on %1 (%2), but the meter did not acknowledge the end of the favourites list (it may have stored it); %3</source>
        <translation>Lista canali inviata al misuratore su %1 (%2), ma il misuratore non ha confermato la fine della lista dei preferiti (potrebbe averla memorizzata); %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel list sent to the meter on %1 (%2), but the meter did not take the favourites list; %3</source>
        <translation>Lista canali inviata al misuratore su %1 (%2), ma il misuratore non ha accettato la lista dei preferiti; %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel list sent to the meter on %1 (%2); %3</source>
        <translation>Lista canali inviata al misuratore su %1 (%2); %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The meter on %1 did not acknowledge the end of the channel list, so it may have stored it; no favourites were sent, and %2</source>
        <translation>Il misuratore su %1 non ha confermato la fine della lista canali, quindi potrebbe averla memorizzata; i preferiti non sono stati inviati e %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The meter on %1 refused the channel list and keeps its old list; no favourites were sent, and %2</source>
        <translation>Il misuratore su %1 ha rifiutato la lista canali e conserva la lista precedente; i preferiti non sono stati inviati e %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The channel list was not sent (%1); the meter on %2 keeps its old list; no favourites were sent, and %3</source>
        <translation>La lista canali non è stata inviata (%1); il misuratore su %2 conserva la lista precedente; i preferiti non sono stati inviati e %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../link/meter_operation.cpp" line="-104"/>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the comport that the<byte value="xd"/>
Instrument is connected to...</source>
        <translation>Selezionare la porta seriale a cui è<byte value="xd"/>
collegato il misuratore...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot write %1: %2; nothing was sent to the meter on %3.</source>
        <translation>Impossibile scrivere %1: %2; non è stato inviato nulla al misuratore su %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No answer from the meter on %1; nothing was sent, and it keeps its old list.</source>
        <translation>Nessuna risposta dal misuratore su %1; non è stato inviato nulla e il misuratore conserva la lista precedente.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending channel list.</source>
        <translation>Invio della lista canali.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update favourites.</source>
        <translation>Aggiornamento dei preferiti.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location filename="../link/main_firmware_update.cpp" line="+22"/>
        <source>1. Remove one battery from velmora quill.
2. Connect the charger when when you have closed this window.

This operation will take %1. 
Please don&apos;t use the computer when this is in progress.

%2</source>
        <translation>1. Rimuovere una batteria dal Velmora Quill.
2. Collegare il caricabatterie dopo aver chiuso questa finestra.

Questa operazione richiederà %1. 
Non utilizzare il computer mentre l&apos;operazione è in corso.

%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connect or reconnect charger to Velmora Quill...</source>
        <translation>Collegare o ricollegare il caricabatterie al Velmora Quill...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flashing the new firmware...</source>
        <translation>Scrittura del nuovo firmware...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update main firmware</source>
        <translation>Aggiorna firmware principale</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Main firmware sent to the meter on %1 (%2 bytes); the meter runs the new firmware.</source>
        <translation>Firmware principale inviato al misuratore su %1 (%2 byte); il misuratore esegue il nuovo firmware.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The main firmware update on %1 failed</source>
        <translation>L&apos;aggiornamento del firmware principale su %1 non è riuscito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 before the image was sent; nothing was sent to the meter.</source>
        <translation>%1 prima dell&apos;invio dell&apos;immagine; nulla è stato inviato al misuratore.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 after %2 of %3 bytes; the meter has an incomplete image: run the update again.</source>
        <translation>%1 dopo %2 di %3 byte; il misuratore ha un&apos;immagine incompleta: eseguire di nuovo l&apos;aggiornamento.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 after the whole image was sent; the meter did not say that it runs the new firmware.</source>
        <translation>%1 dopo l&apos;invio dell&apos;intera immagine; il misuratore non ha segnalato di eseguire il nuovo firmware.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The instrument&apos;s loader did not answer within %1.</source>
        <translation>Il bootloader del misuratore non ha risposto entro %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open main firmware.</source>
        <translation>Apri firmware principale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Firmware (*.bin)|*.BIN</source>
        <translation>Firmware principale (*.bin)|*.BIN</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Sending master firmware. %1 bytes left.</source>
        <translation>Invio del firmware principale. Byte rimanenti: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Transmission failed.

Have you removed a battery?</source>
        <translation>Trasmissione non riuscita.

È stata tolta una batteria?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Can&apos;t read the firmware file &apos;%1&apos;.</source>
        <translation>Impossibile leggere il file del firmware «%1».</translation>
    </message>
    <message>
        <location filename="../link/meter_operation.cpp" line="+41"/>
        <source>No contact with instrument.</source>
        <translation>Nessun contatto con il misuratore.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Likely causes: the meter is switched off, it is connected to another port than %1, or its cable is loose or broken.</source>
        <translation>Cause probabili: il misuratore di campo è spento, è collegato a una porta diversa da %1, oppure il cavo è allentato o danneggiato.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Likely causes: the meter is switched off, it is connected to another port than %1 (%2), or its cable is loose or broken.</source>
        <translation>Cause probabili: il misuratore di campo è spento, è collegato a una porta diversa da %1 (%2), oppure il cavo è allentato o danneggiato.</translation>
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
        <translation>Annullato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lost the connection to the meter on %1</source>
        <translation>Persa la connessione con il misuratore su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too much data came at once from the meter on %1</source>
        <translation>Troppi dati ricevuti in una volta dal misuratore su %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 entry</source>
        <translation>%1 voce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries</source>
        <translation>%1 voci</translation>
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
        <translation>1. Rimuovere una batteria dal Velmora Quill.
2. Collegare il caricabatterie.
3. Attendere l&apos;avvio del misuratore.
4. Quindi premere OK.

Questa operazione richiederà meno di %1. 
Non utilizzare il computer mentre l&apos;operazione è in corso.

%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please check the result.<byte value="xd"/>
Disregard the warnings.<byte value="xd"/>
Check the last row, it should state:<byte value="xd"/>
WRITE OK  at XX:XX,   time:X.XXX sec</source>
        <translation>Controllare il risultato.<byte value="xd"/>
Ignorare gli avvisi.<byte value="xd"/>
Controllare l&apos;ultima riga, che deve riportare:<byte value="xd"/>
WRITE OK  at XX:XX,   time:X.XXX sec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please remove power from instrument, wait a few seconds<byte value="xd"/>
and then insert it again to restart.</source>
        <translation>Togliere l&apos;alimentazione al misuratore, attendere alcuni secondi<byte value="xd"/>
e poi ridarla per riavviarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for the programmer to release the port...</source>
        <translation>In attesa che il programmatore liberi la porta...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed starting external programmer.</source>
        <translation>Avvio del programmatore esterno non riuscito.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Slave firmware update on %1 finished; the meter restarts once its power is restored.</source>
        <translation>Aggiornamento del firmware slave su %1 completato; il misuratore si riavvia quando viene ridata l&apos;alimentazione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The slave firmware update on %1 failed</source>
        <translation>L&apos;aggiornamento del firmware slave su %1 non è riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; the meter was not changed.</source>
        <translation>%1; il misuratore non è stato modificato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 after the meter&apos;s line was passed through to the slave&apos;s bootloader; restart the meter by removing its power.</source>
        <translation>%1 dopo che la linea del misuratore era stata inoltrata al bootloader dello slave; riavviare il misuratore togliendo l&apos;alimentazione.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update slave firmware</source>
        <translation>Aggiorna firmware slave</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The programmer did not release the port &apos;%1&apos; within %2.</source>
        <translation>Il programmatore non ha rilasciato la porta «%1» entro %2.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open slave firmware.</source>
        <translation>Apri firmware slave.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Firmware (*.hex)|*.HEX</source>
        <translation>Firmware slave (*.hex)|*.HEX</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Can&apos;t write the settings file &apos;%1&apos;: %2.</source>
        <translation>Impossibile scrivere il file delle impostazioni «%1»: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Starting external programmer.</source>
        <translation>Avvio del programmatore esterno.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restart</source>
        <translation>Riavvio</translation>
    </message>
    <message>
        <location filename="../link/channel_upload.h" line="+15"/>
        <source>Send channel list</source>
        <translation>Invia lista canali</translation>
    </message>
    <message>
        <location filename="../link/firmware_image_choice.cpp" line="+18"/>
        <source>Select file to program...</source>
        <translation>Selezionare il file da programmare...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../link/meter_operation.cpp" line="+21"/>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Image: %1 (%2 bytes), on %3 (%4).</source>
        <translation>Immagine: %1 (%2 byte), da inviare sulla porta %3 (%4).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1 (%2 bytes), on %3.</source>
        <translation>Immagine: %1 (%2 byte), da inviare sulla porta %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1, on %2 (%3).</source>
        <translation>Immagine: %1, da inviare sulla porta %2 (%3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1, on %2.</source>
        <translation>Immagine: %1, da inviare sulla porta %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t open the firmware file &apos;%1&apos;: %2.</source>
        <translation>Impossibile aprire il file del firmware «%1»: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The firmware file &apos;%1&apos; is empty. Nothing was sent to the instrument.</source>
        <translation>Il file del firmware «%1» è vuoto. Non è stato inviato nulla al misuratore.</translation>
    </message>
    <message>
        <location filename="../link/link_ui.cpp" line="+23"/>
        <source>%1 of %2 bytes (%3%), about %4 left</source>
        <translation>%1 di %2 byte (%3%), ancora circa %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 bytes (%3%)</source>
        <translation>%1 di %2 byte (%3%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 of %3 bytes (%4%), about %5 left</source>
        <translation>%1 %2 di %3 byte (%4%), ancora circa %5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 of %3 bytes (%4%)</source>
        <translation>%1 %2 di %3 byte (%4%)</translation>
    </message>
    <message>
        <location filename="../link/meter_operation.h" line="+38"/>
        <source>Contacting Instrument.</source>
        <translation>Connessione al misuratore.</translation>
    </message>
    <message>
        <location filename="../link/duration_text.cpp" line="+12"/>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1-%2 minutes</source>
        <translation>%1-%2 minuti</translation>
    </message>
    <message>
        <location filename="../link/programmer_process_posix.cpp" line="+63"/>
        <source>The outside programmer &apos;%1&apos; was not found on PATH.</source>
        <translation>Il programmatore esterno «%1» non è stato trovato nel PATH.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The outside programmer &apos;%1&apos; was not found.</source>
        <translation>Il programmatore esterno «%1» non è stato trovato.</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <location filename="../app/send_check.cpp" line="+21"/>
        <source>the working file %1 cannot be read (%2), so no channel list would be sent</source>
        <translation>il file di lavoro %1 non può essere letto (%2), quindi non verrebbe inviata alcuna lista canali</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked before sending, the channel list has 1 finding. The meter may not take it as intended.</source>
        <translation>Il controllo prima dell&apos;invio ha rilevato 1 anomalia nella lista canali. Il misuratore potrebbe non recepirla come previsto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checked before sending, the channel list has %1 findings. The meter may not take it as intended.</source>
        <translation>Il controllo prima dell&apos;invio ha rilevato %1 anomalie nella lista canali. Il misuratore potrebbe non recepirla come previsto.</translation>
    </message>
    <message>
        <location filename="../app/send_check.h" line="+20"/>
        <source>Channel list check</source>
        <translation>Controllo lista canali</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <location filename="../link/serial_link.cpp" line="+45"/>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.</source>
        <translation>ERRORE, impossibile usare la porta «%1».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.
%2</source>
        <translation>ERRORE, impossibile usare la porta «%1».
%2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ERROR, Can&apos;t get commport state.</source>
        <translation>ERRORE, impossibile leggere lo stato della porta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ERROR, Can&apos;t set commport state.</source>
        <translation>ERRORE, impossibile impostare lo stato della porta.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>ERROR, No commport.</source>
        <translation>ERRORE, nessuna porta.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Too much data arrived at once on &apos;%1&apos; (%2 bytes); the port was closed.</source>
        <translation>Troppi dati ricevuti in una volta su «%1» (%2 byte); la porta è stata chiusa.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Lost the connection on &apos;%1&apos;: %2.</source>
        <translation>Persa la connessione su «%1»: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ERROR, %1</source>
        <translation>ERRORE, %1</translation>
    </message>
    <message>
        <location filename="../link/serial_port_texts.cpp" line="+12"/>
        <source>reading the settings of %1 failed (%2)</source>
        <translation>lettura delle impostazioni di %1 non riuscita (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>setting up %1 failed (%2)</source>
        <translation>configurazione di %1 non riuscita (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reading %1 failed (%2)</source>
        <translation>lettura da %1 non riuscita (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing to %1 failed (%2)</source>
        <translation>scrittura su %1 non riuscita (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>waiting to write to %1 failed (%2)</source>
        <translation>attesa per scrivere su %1 non riuscita (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>waiting for %1 to send failed (%2)</source>
        <translation>attesa della fine dell&apos;invio su %1 non riuscita (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no device %1.</source>
        <translation>Il dispositivo %1 non esiste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program.</source>
        <translation>%1 è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is in use by another program (%2).</source>
        <translation>%1 è in uso da parte di un altro programma (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Permission denied on %1: join the group &apos;%2&apos; and log in again.</source>
        <translation>Permesso negato su %1: aggiungere il proprio utente al gruppo «%2» e accedere di nuovo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a serial device</source>
        <translation>%1 non è un dispositivo seriale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not open</source>
        <translation>%1 non è aperto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not open (%2)</source>
        <translation>%1 non è aperto (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>writing to %1 made no progress for %2 seconds</source>
        <translation>la scrittura su %1 è rimasta ferma per %2 secondi</translation>
    </message>
    <message>
        <location filename="../link/port_choices.cpp" line="+197"/>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>it is larger than %1 MiB</source>
        <translation>supera %1 MiB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the settings file %1 is not read (%2); COM1 to COM%3 open their default devices</source>
        <translation>il file delle impostazioni %1 non viene letto (%2); le porte da COM1 a COM%3 usano i rispettivi dispositivi predefiniti</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in the settings file %1, %2 is not a device path; %3 opens its default device</source>
        <translation>nel file delle impostazioni %1, %2 non è un percorso di dispositivo; %3 usa il proprio dispositivo predefinito</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in the settings file %1, %2 are not device paths; %3 open their default devices</source>
        <translation>nel file delle impostazioni %1, %2 non sono percorsi di dispositivo; %3 usano i rispettivi dispositivi predefiniti</translation>
    </message>
    <message>
        <location filename="../link/port_holders.cpp" line="+188"/>
        <source>process %1, lock file %2</source>
        <translation>processo %1, file di lock %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lock file %1</source>
        <translation>file di lock %1</translation>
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
        <translation>il file delle impostazioni %1 non viene scritto (%2); le scelte valgono fino alla chiusura dell&apos;editor</translation>
    </message>
    <message>
        <location filename="../app/port_settings.h" line="+22"/>
        <source>the settings file %1 could not be written, so the choices were not saved; they hold until the editor ends</source>
        <translation>impossibile scrivere il file delle impostazioni %1, quindi le scelte non sono state salvate; valgono fino alla chiusura dell&apos;editor</translation>
    </message>
    <message>
        <location filename="../app/serial_ports_dialog.cpp" line="+32"/>
        <source>is not a device path (it must start with /)</source>
        <translation>non è un percorso di dispositivo (deve iniziare con /)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is not a serial device</source>
        <translation>non è un dispositivo seriale</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../app/meter_actions.cpp" line="+46"/>
        <source>&amp;Send channel list to instrument</source>
        <translation>&amp;Invia lista canali al misuratore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On COM&amp;%1</source>
        <translation>Su COM&amp;%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Update Main Firmware</source>
        <translation>Aggiorna &amp;firmware principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>On COM%1</source>
        <translation>Su COM%1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Updat&amp;e Slave Firmware</source>
        <translation>Aggiorna firmware &amp;slave</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Serial ports…</source>
        <translation>Porte seriali…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is %2</source>
        <translation>%1 è %2</translation>
    </message>
    <message>
        <location filename="../app/Unit1.cpp" line="+44"/>
        <source>Satellite list (*.lst)|*.LST</source>
        <translation>Lista satelliti (*.lst)|*.LST</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open satellite list.</source>
        <translation>Apri lista satelliti.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save satellite list.</source>
        <translation>Salva lista satelliti.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save satellite list as text file.</source>
        <translation>Salva lista satelliti come file di testo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file (*.txt)|*.TXT</source>
        <translation>File di testo (*.txt)|*.TXT</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>&amp;Channel list</source>
        <translation>&amp;Lista canali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save as</source>
        <translation>Salva &amp;con nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print to file</source>
        <translation>Stam&amp;pa su file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importa CSV…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Esporta CSV…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add transponders…</source>
        <translation>Aggiungi &amp;transponder…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Entry</source>
        <translation>&amp;Voce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert</source>
        <translation>&amp;Inserisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+83"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The folder this program was started in no longer exists, so there is no place for the working file %1.
Start the program again from an existing folder.</source>
        <translation>La cartella da cui è stato avviato il programma non esiste più, quindi non c&apos;è posto per il file di lavoro %1.
Avviare di nuovo il programma da una cartella esistente.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Not written to %1</source>
        <translation>Modifiche non scritte in %1</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The text file could not be written to</source>
        <translation>Impossibile scrivere il file di testo</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 transponder</source>
        <translation>%1 transponder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 transponders</source>
        <translation>%1 transponder</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete entry, Are you sure?</source>
        <translation>Vuole davvero eliminare la voce?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Mov&amp;e up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move to memory…</source>
        <translation>Sposta in &amp;memoria…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ort…</source>
        <translation>&amp;Ordina…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set for se&amp;lected…</source>
        <translation>Imposta per le voci se&amp;lezionate…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find…</source>
        <translation>Tro&amp;va…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find &amp;next</source>
        <translation>Trova s&amp;uccessivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find pre&amp;vious</source>
        <translation>Trova &amp;precedente</translation>
    </message>
    <message>
        <location filename="../app/Unit1.h" line="+45"/>
        <source>Channel list editor for Velmora Quill.   </source>
        <translation>Editor della lista canali per Velmora Quill.   </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The grid holds changes that are not in the working file. Write them first?</source>
        <translation>La griglia contiene modifiche che non sono nel file di lavoro. Vuole scriverle prima?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is no channel list (%2). Open it anyway?</source>
        <translation>%1 non è una lista canali (%2). Vuole aprirlo comunque?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another program changed the working file %1 since the editor last read or wrote it.

Reload: the grid shows the list in the file; Undo brings the grid&apos;s list back.
Overwrite: the file gets the grid&apos;s list.
Cancel: nothing is written or sent.</source>
        <translation>Un altro programma ha modificato il file di lavoro %1 dopo l&apos;ultima lettura o scrittura da parte dell&apos;editor.

Ricarica: la griglia mostra la lista del file; «Annulla» nel menu Voce riporta la lista della griglia.
Sovrascrivi: il file riceve la lista della griglia.
Annulla: non viene scritto né inviato nulla.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opened %1: %2</source>
        <translation>Aperto %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved %2 as %1</source>
        <translation>Salvato come %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed %2 to %1</source>
        <translation>Stampato su %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported %2 to %1</source>
        <translation>Esportato in %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported %2 from %1</source>
        <translation>Importato da %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Added %1</source>
        <translation>Aggiunti: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (changed since saved)</source>
        <translation>%1 (modificato dopo il salvataggio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel list could not be opened from</source>
        <translation>Impossibile aprire la lista canali da</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An entry inserted here pushes memory %1 (&quot;%2&quot;, %3 MHz) off the end of the list, and it is lost.

Insert anyway?</source>
        <translation>Una voce inserita qui spinge la memoria %1 (&quot;%2&quot;, %3 MHz) oltre la fine della lista, e questa va persa.

Vuole inserirla comunque?</translation>
    </message>
    <message>
        <location filename="../dialog/window_text.h" line="+11"/>
        <source>Channel list editor for Velmora Quill.           </source>
        <translation>Editor della lista canali per Velmora Quill.           </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../dialog/Unit2.cpp" line="+111"/>
        <source>File description</source>
        <translation>Descrizione file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Freq (MHz)</source>
        <translation>Freq (MHz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Posizione</translation>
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
        <translation>Tipo LNB</translation>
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
        <translation>Memoria %1</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <location filename="../transponders/transponder_import.cpp" line="+11"/>
        <source>the list is full</source>
        <translation>la lista è piena</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>refused: %1</source>
        <translation>rifiutato: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>added as memory %1</source>
        <translation>aggiunto come memoria %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: memory %1 holds it</source>
        <translation>saltato: è già nella memoria %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: the same transponder as %1</source>
        <translation>saltato: stesso transponder di %1</translation>
    </message>
    <message>
        <location filename="../app/transponder_dialog.cpp" line="+278"/>
        <source>it holds no satellite (&lt;sat&gt;)</source>
        <translation>non contiene alcun satellite (&lt;sat&gt;)</translation>
    </message>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="-86"/>
        <source>line %1: %2 is no section header ([NAME])</source>
        <translation>riga %1: %2 non è un&apos;intestazione di sezione ([NOME])</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is no transponder</source>
        <translation>%1 non è un transponder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stands outside a [section]</source>
        <translation>%1 si trova fuori da una [sezione]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: %2 is no KEY = VALUE line</source>
        <translation>riga %1: %2 non è una riga CHIAVE = VALORE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: unknown key %2</source>
        <translation>riga %1: chiave sconosciuta %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: %2 has no value</source>
        <translation>riga %1: %2 non ha un valore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: %2 is given twice</source>
        <translation>riga %1: %2 compare due volte</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_pugixml.cpp" line="+36"/>
        <source>frequency %1 is no whole number</source>
        <translation>frequency %1 non è un numero intero</translation>
    </message>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="+68"/>
        <source>no DELIVERY_SYSTEM</source>
        <translation>manca la chiave DELIVERY_SYSTEM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no FREQUENCY</source>
        <translation>manca la chiave FREQUENCY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no POLARIZATION</source>
        <translation>manca la chiave POLARIZATION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no SYMBOL_RATE</source>
        <translation>manca la chiave SYMBOL_RATE</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DELIVERY_SYSTEM %1 is neither DVBS nor DVBS2</source>
        <translation>DELIVERY_SYSTEM %1 non è né DVBS né DVBS2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FREQUENCY %1 is no whole number</source>
        <translation>FREQUENCY %1 non è un numero intero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SYMBOL_RATE %1 is no whole number</source>
        <translation>SYMBOL_RATE %1 non è un numero intero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>POLARIZATION %1 is none of HORIZONTAL, VERTICAL, LEFT, RIGHT</source>
        <translation>POLARIZATION %1 non è tra HORIZONTAL, VERTICAL, LEFT, RIGHT</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_pugixml.cpp" line="+2"/>
        <source>symbol_rate %1 is no whole number</source>
        <translation>symbol_rate %1 non è un numero intero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>polarization %1 is no whole number</source>
        <translation>polarization %1 non è un numero intero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>polarization %1 is no polarisation code (0 H, 1 V, 2 L, 3 R)</source>
        <translation>polarization %1 non è un codice di polarizzazione (0 H, 1 V, 2 L, 3 R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fec_inner %1 is no whole number</source>
        <translation>fec_inner %1 non è un numero intero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fec_inner %1 is no FEC code (0 to 10, or 15 for none)</source>
        <translation>fec_inner %1 non è un codice FEC (da 0 a 10, oppure 15 per nessuno)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>system %1 is no whole number</source>
        <translation>system %1 non è un numero intero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>system %1 is no system code (0 DVB-S, 1 DVB-S2)</source>
        <translation>system %1 non è un codice di sistema (0 DVB-S, 1 DVB-S2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tsid %1 is no whole number</source>
        <translation>tsid %1 non è un numero intero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>onid %1 is no whole number</source>
        <translation>onid %1 non è un numero intero</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>the position of its &lt;sat&gt; (%1) is no position</source>
        <translation>la posizione del suo &lt;sat&gt; (%1) non è valida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frequency</source>
        <translation>manca l&apos;attributo frequency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no symbol_rate</source>
        <translation>manca l&apos;attributo symbol_rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no polarization</source>
        <translation>manca l&apos;attributo polarization</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>more than %1 XML tags, far more than any satellites.xml holds</source>
        <translation>più di %1 tag XML, molti più di quanti ne contenga qualsiasi satellites.xml</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>broken XML: a NUL byte</source>
        <translation>XML danneggiato: un byte NUL</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>broken XML: %1</source>
        <translation>XML danneggiato: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no &lt;satellites&gt; element</source>
        <translation>manca l&apos;elemento &lt;satellites&gt;</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_shared.cpp" line="+61"/>
        <source>broken UTF-16 text (a lone surrogate at byte %1)</source>
        <translation>testo UTF-16 danneggiato (un surrogato isolato al byte %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>broken UTF-16 text (an odd number of bytes)</source>
        <translation>testo UTF-16 danneggiato (numero dispari di byte)</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_unsupported.cpp" line="+10"/>
        <source>satellites.xml files are not supported in this build (it has no XML library); dvbv5 and legacy scan tables are</source>
        <translation>i file satellites.xml non sono supportati in questa versione (compilata senza libreria XML); lo sono le tabelle di scansione dvbv5 e quelle nel vecchio formato</translation>
    </message>
    <message>
        <location filename="../transponders/transponder.cpp" line="+14"/>
        <source>DVB-S2: the meter&apos;s list holds DVB and DSS only</source>
        <translation>DVB-S2: la lista del misuratore ammette solo DVB e DSS</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>FEC %1: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only</source>
        <translation>FEC %1: la lista ammette solo 1/2, 2/3, 3/4, 5/6, 6/7 e 7/8</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FEC &apos;%1&apos; is no FEC rate</source>
        <translation>FEC «%1»: non è un valore FEC valido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frequency %1 MHz (%2 kHz) is below %3 MHz</source>
        <translation>la frequenza %1 MHz (%2 kHz) è inferiore a %3 MHz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>frequency %1 MHz (%2 kHz) is above %3 MHz</source>
        <translation>la frequenza %1 MHz (%2 kHz) è superiore a %3 MHz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>symbol rate %1 ksymbols/s (%2 symbols/s) is above %3</source>
        <translation>il symbol rate %1 ksimboli/s (%2 simboli/s) supera %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>symbol rate %1 ksymbols/s (%2 symbols/s) is no rate</source>
        <translation>il symbol rate %1 ksimboli/s (%2 simboli/s) non è valido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no polarisation</source>
        <translation>manca la polarizzazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSID %1 is outside 0 to 65535</source>
        <translation>TSID %1 non è compreso tra 0 e 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ONID %1 is outside 0 to 65535</source>
        <translation>ONID %1 non è compreso tra 0 e 65535</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file holds more than %1 transponders; the rest is not read</source>
        <translation>il file contiene più di %1 transponder; il resto non viene letto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the tables hold more than %1 transponders together; the rest is not read</source>
        <translation>le tabelle contengono in tutto più di %1 transponder; il resto non viene letto</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 MHz is in neither C band (3400 to 4200 MHz) nor Ku band (10700 to 12750 MHz): no LNB type is taken for it unless one is chosen</source>
        <translation>%1 MHz non rientra né nella banda C (da 3400 a 4200 MHz) né nella banda Ku (da 10700 a 12750 MHz): non gli viene assegnato alcun tipo di LNB, a meno che non se ne scelga uno</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no FEC given, taken as %1</source>
        <translation>FEC non indicato, si usa %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FEC AUTO, taken as %1</source>
        <translation>FEC AUTO, si usa %1</translation>
    </message>
    <message>
        <location filename="../transponders/transponder_source.cpp" line="+66"/>
        <source>%1: the same file as %2; read once</source>
        <translation>%1: è lo stesso file di %2; letto una sola volta</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the scan tables in %1 cannot be read (%2); the Debian package %3 installs them</source>
        <translation>impossibile leggere le tabelle di scansione in %1 (%2); le installa il pacchetto Debian %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no &lt;sat&gt; at %1</source>
        <translation>nessun &lt;sat&gt; in posizione %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a table for %1, not %2</source>
        <translation>una tabella per %1, non per %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its name ends in no orbital position (such as 19.2E); name the position</source>
        <translation>il suo nome non termina con una posizione orbitale (ad es. 19.2E); indicare la posizione</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>no scan table for %1 in %2</source>
        <translation>nessuna tabella di scansione per %1 in %2</translation>
    </message>
</context>
<context>
    <name>quill::app::ChannelGridView</name>
    <message>
        <location filename="../app/channel_grid_view.cpp" line="+14"/>
        <source>Channel list</source>
        <translation>Lista canali</translation>
    </message>
</context>
<context>
    <name>quill::app::ChannelTableModel</name>
    <message>
        <location filename="../app/channel_table_model.cpp" line="+39"/>
        <source>%1: empty</source>
        <translation>%1: vuoto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>quill::app::FindBar</name>
    <message>
        <location filename="../app/find_bar.cpp" line="+27"/>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name or Freq</source>
        <translation>Nome o Freq</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close (Esc)</source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close the find bar</source>
        <translation>Chiudi la barra di ricerca</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No match</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>quill::app::MeterActions</name>
    <message>
        <location filename="../app/meter_actions.h" line="+53"/>
        <source>An upload is running on %1. Cancel it and exit?</source>
        <translation>È in corso un invio su %1. Vuole annullarlo e uscire?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A main firmware update is running on %1. Stopping it now can leave the meter without working firmware until the update is run again. Cancel it and exit?</source>
        <translation>È in corso un aggiornamento del firmware principale su %1. Interromperlo ora può lasciare il misuratore senza un firmware funzionante finché l&apos;aggiornamento non viene eseguito di nuovo. Vuole annullarlo e uscire?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A slave firmware update is running on %1. Stopping it now can leave the meter waiting for the programmer until its power is removed. Cancel it and exit?</source>
        <translation>È in corso un aggiornamento del firmware slave su %1. Interromperlo ora può lasciare il misuratore in attesa del programmatore finché non viene tolta l&apos;alimentazione. Vuole annullarlo e uscire?</translation>
    </message>
</context>
<context>
    <name>quill::app::MoveToMemoryDialog</name>
    <message>
        <location filename="../app/list_edit_dialogs.cpp" line="+76"/>
        <source>&amp;Memory:</source>
        <translation>&amp;Memoria:</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="+27"/>
        <source>Move to memory</source>
        <translation>Sposta in memoria</translation>
    </message>
</context>
<context>
    <name>quill::app::SerialPortsDialog</name>
    <message>
        <location filename="../app/serial_ports_dialog.cpp" line="+9"/>
        <source>Serial ports</source>
        <translation>Porte seriali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial devices present:</source>
        <translation>Dispositivi seriali presenti:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 (set by QUILL_COM%2)</source>
        <translation>%1 (impostato da QUILL_COM%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default (%1)</source>
        <translation>Predefinito (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (not present)</source>
        <translation>%1 (non presente)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>COM%1: &apos;%2&apos; %3.</source>
        <translation>COM%1: «%2» %3.</translation>
    </message>
</context>
<context>
    <name>quill::app::SetFieldDialog</name>
    <message>
        <location filename="../app/list_edit_dialogs.cpp" line="+42"/>
        <source>&amp;Field:</source>
        <translation>&amp;Campo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Value:</source>
        <translation>&amp;Valore:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Text:</source>
        <translation>&amp;Testo:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;E/W:</source>
        <translation>&amp;E/W:</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="+28"/>
        <source>Set for selected</source>
        <translation>Imposta per le voci selezionate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected entry in use gets this value.</source>
        <translation>La voce selezionata in uso riceve questo valore.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 selected entries in use get this value.</source>
        <translation>Le %1 voci selezionate in uso ricevono questo valore.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a number, such as %1.</source>
        <translation>Digitare un numero, ad esempio %1.</translation>
    </message>
</context>
<context>
    <name>quill::app::SortDialog</name>
    <message>
        <location filename="../app/list_edit_dialogs.cpp" line="-40"/>
        <source>&amp;By:</source>
        <translation>&amp;Per:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Descending</source>
        <translation>&amp;Decrescente</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="-24"/>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every entry in use takes its place in the new order.</source>
        <translation>Ogni voce in uso prende il suo posto nel nuovo ordine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 selected entries take the memories they hold in the new order.</source>
        <translation>Le %1 voci selezionate si ridistribuiscono, nel nuovo ordine, tra le memorie che già occupano.</translation>
    </message>
</context>
<context>
    <name>quill::app::TransponderDialog</name>
    <message>
        <location filename="../app/transponder_dialog.cpp" line="-240"/>
        <source>Add transponders from a scan table or satellites.xml.</source>
        <translation>Aggiungi transponder da una tabella di scansione o da satellites.xml.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan tables and satellites.xml|*|XML files|*.xml</source>
        <translation>Tabelle di scansione e satellites.xml|*|File XML|*.xml</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+163"/>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Install them with “apt install %1”, or read a scan table or a satellites.xml of your own with “From file…”.</source>
        <translation>Installarle con «apt install %1», oppure leggere una propria tabella di scansione o un satellites.xml con «Da file…».</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Satellites of the installed scan tables (%1); Ctrl or Shift picks several:</source>
        <translation>Satelliti delle tabelle di scansione installate (%1); con Ctrl o Maiusc se ne scelgono più di uno:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Usable</source>
        <translation>Utilizzabili</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Satellites of the installed scan tables</source>
        <translation>Satelliti delle tabelle di scansione installate</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From &amp;file…</source>
        <translation>Da &amp;file…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose one satellite of the file</source>
        <translation>Scegliere un satellite del file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite of the file</source>
        <translation>Satellite del file</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its position, such as 19.2E</source>
        <translation>La sua posizione, ad es. 19.2E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position of the file&apos;s satellite</source>
        <translation>Posizione del satellite del file</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>By band: Universal, or 5.15 C in C band</source>
        <translation>In base alla banda: Universal, o 5.15 C in banda C</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LNB type</source>
        <translation>Tipo di LNB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DiSEqC input</source>
        <translation>Ingresso DiSEqC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FEC for “AUTO”</source>
        <translation>FEC per «AUTO»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For all of them</source>
        <translation>Per tutti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Transponders to add</source>
        <translation>Transponder da aggiungere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 holds no scan table whose name ends in an orbital position (such as Astra-19.2E).</source>
        <translation>%1 non contiene tabelle di scansione il cui nome termini con una posizione orbitale (ad es. Astra-19.2E).</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+147"/>
        <source>Left out: %1</source>
        <translation>Escluso: %1</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The transponders could not be read from</source>
        <translation>Impossibile leggere i transponder da</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No transponders could be read from</source>
        <translation>Nessun transponder leggibile da</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no position</source>
        <translation>nessuna posizione</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>left out</source>
        <translation>escluso</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose one satellite of the file.</source>
        <translation>Scegliere un satellite del file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file&apos;s name ends in no orbital position: type the satellite&apos;s position, such as 19.2E.</source>
        <translation>Il nome del file non termina con una posizione orbitale: digitare la posizione del satellite, ad es. 19.2E.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick a satellite, or a file with “From file…”.</source>
        <translation>Scegliere un satellite, oppure un file con «Da file…».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No transponders.</source>
        <translation>Nessun transponder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to add</source>
        <translation>%1 da aggiungere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to add as memory %2</source>
        <translation>%1 da aggiungere come memoria %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to add as memories %2 to %3</source>
        <translation>%1 da aggiungere come memorie da %2 a %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 already in the list</source>
        <translation>, %1 già nella lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 refused (%2 of them: %3)</source>
        <translation>, %1 rifiutati (%2 di questi: %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 refused</source>
        <translation>, %1 rifiutati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 left out</source>
        <translation>, %1 esclusi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../app/transponder_dialog.h" line="+33"/>
        <source>Add transponders</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>repeated in the tables</source>
        <translation>ripetuti nelle tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeated in the file</source>
        <translation>ripetuti nel file</translation>
    </message>
</context>
</TS>
