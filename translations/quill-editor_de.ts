<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Columns</name>
    <message>
        <location filename="../table/column_description.cpp" line="+29"/>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Pos mit E/W</translation>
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
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <location filename="../app/csv_commands.cpp" line="+26"/>
        <source>Save satellite list as CSV file.</source>
        <translation>Satellitenliste als CSV-Datei speichern.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV file (*.csv)|*.CSV</source>
        <translation>CSV-Datei (*.csv)|*.CSV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import satellite list from CSV file.</source>
        <translation>Satellitenliste aus CSV-Datei importieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV file (*.csv)|*.CSV|All files (*)|*</source>
        <translation>CSV-Datei (*.csv)|*.CSV|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> %1 row was left out.</source>
        <translation> %1 Zeile wurde ausgelassen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> %1 rows were left out.</source>
        <translation> %1 Zeilen wurden ausgelassen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> %1 value was changed to what the editor stores.</source>
        <translation> %1 Wert wurde an das angepasst, was der Editor speichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> %1 values were changed to what the editor stores.</source>
        <translation> %1 Werte wurden an das angepasst, was der Editor speichert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

Yes reads the whole file as Latin-1: every character beyond ASCII is one byte, so names written as UTF-8 come out garbled.
No reads it as UTF-8 and leaves out the rows with bytes that are not UTF-8.
Cancel imports nothing.</source>
        <translation>

„Ja“ liest die ganze Datei als Latin-1: Jedes Zeichen außerhalb von ASCII ist ein Byte, daher erscheinen in UTF-8 geschriebene Namen verstümmelt.
„Nein“ liest sie als UTF-8 und lässt die Zeilen mit Bytes aus, die kein UTF-8 sind.
„Abbrechen“ importiert nichts.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The CSV file could not be written to</source>
        <translation>Fehler beim Schreiben der CSV-Datei</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 entry read from %2 (read as Latin-1 text).</source>
        <translation>%1 Eintrag aus %2 gelesen (als Latin-1-Text gelesen).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from %2 (read as Latin-1 text).</source>
        <translation>%1 Einträge aus %2 gelesen (als Latin-1-Text gelesen).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entry read from %2.</source>
        <translation>%1 Eintrag aus %2 gelesen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from %2.</source>
        <translation>%1 Einträge aus %2 gelesen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

Nothing is left to import; the channel list stays as it is.</source>
        <translation>

Es bleibt nichts zu importieren; die Kanalliste bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> The file holds no entries.</source>
        <translation> Die Datei enthält keine Einträge.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

OK replaces the channel list with the imported one; Cancel leaves it as it is.</source>
        <translation>

„OK“ ersetzt die Kanalliste durch die importierte; „Abbrechen“ lässt sie unverändert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 entry read from the clipboard.</source>
        <translation>%1 Eintrag aus der Zwischenablage gelesen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from the clipboard.</source>
        <translation>%1 Einträge aus der Zwischenablage gelesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

Nothing is left to paste; the channel list stays as it is.</source>
        <translation>

Es bleibt nichts einzufügen; die Kanalliste bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> %1 entry at the end of the list is pushed past memory 299 and lost.</source>
        <translation> %1 Eintrag am Ende der Liste wird über Speicherplatz 299 hinaus verschoben und geht verloren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> %1 entries at the end of the list are pushed past memory 299 and lost.</source>
        <translation> %1 Einträge am Ende der Liste werden über Speicherplatz 299 hinaus verschoben und gehen verloren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

OK pastes the entries at the current row; Cancel leaves the channel list as it is.</source>
        <translation>

„OK“ fügt die Einträge in der aktuellen Zeile ein; „Abbrechen“ lässt die Kanalliste unverändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not in the file:</source>
        <translation>Nicht in der Datei:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out:</source>
        <translation>Ausgelassen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Changed:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The CSV file could not be read from</source>
        <translation>Fehler beim Lesen der CSV-Datei</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No channel list could be imported from</source>
        <translation>Keine Kanalliste importierbar aus</translation>
    </message>
    <message>
        <location filename="../app/csv_commands.h" line="+47"/>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <location filename="../table/csv_import.cpp" line="+27"/>
        <source>&apos;%1&apos; is no memory number (0 to %2)</source>
        <translation>„%1“ ist keine Speicherplatznummer (0 bis %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>memory %1 is already on line %2</source>
        <translation>Speicherplatz %1 steht bereits in Zeile %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no free memory left</source>
        <translation>kein freier Speicherplatz mehr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a quotation mark cannot be stored in the list file</source>
        <translation>ein Anführungszeichen kann in der Listendatei nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>read as %1; a spreadsheet had made it a date</source>
        <translation>als %1 gelesen; eine Tabellenkalkulation hatte ein Datum daraus gemacht</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>not a column of the list; not read</source>
        <translation>keine Spalte der Liste; nicht gelesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1: the column %2 appears twice</source>
        <translation>Zeile %1: die Spalte %2 kommt zweimal vor</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>a NUL byte cannot be stored in the list file</source>
        <translation>ein NUL-Byte kann in der Listendatei nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more than %1 bytes</source>
        <translation>mehr als %1 Bytes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cut to %1 characters</source>
        <translation>auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>longer than %1 characters; the list file gives back its first %1</source>
        <translation>länger als %1 Zeichen; die Listendatei gibt nur die ersten %1 zurück</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its values are separated by &apos;%1&apos;, the file&apos;s by &apos;%2&apos;</source>
        <translation>ihre Werte sind durch „%1“ getrennt, die der Datei durch „%2“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, and the row has no other value</source>
        <translation>%1, und die Zeile hat keinen anderen Wert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no value in a column of the list</source>
        <translation>kein Wert in einer Spalte der Liste</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more than %1 bytes in one cell</source>
        <translation>mehr als %1 Bytes in einer Zelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 fields, the header has %2</source>
        <translation>%1 Felder, die Kopfzeile hat %2</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>no %1 column: stored as %2 in every row</source>
        <translation>keine Spalte %1: in jeder Zeile als %2 gespeichert</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the file is UTF-16 text; save it as CSV in UTF-8</source>
        <translation>die Datei ist UTF-16-Text; speichern Sie sie als CSV in UTF-8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>read as Latin-1: line %1 holds the byte %2, which is not UTF-8</source>
        <translation>als Latin-1 gelesen: Zeile %1 enthält das Byte %2, das kein UTF-8 ist</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no entries to paste</source>
        <translation>keine Einträge zum Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no header row with a Freq column: this is not a channel list in CSV</source>
        <translation>keine Kopfzeile mit einer Spalte Freq: dies ist keine Kanalliste im CSV-Format</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>and %1 more row</source>
        <translation>und %1 weitere Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and %1 more rows</source>
        <translation>und %1 weitere Zeilen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <location filename="../table/csv_records.cpp" line="+59"/>
        <source>a quoted field is not closed: from line %1 to the end of the file (%2 line)</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen: von Zeile %1 bis zum Dateiende (%2 Zeile)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a quoted field is not closed: from line %1 to the end of the file (%2 lines)</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen: von Zeile %1 bis zum Dateiende (%2 Zeilen)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a quotation mark inside a quoted field must be doubled</source>
        <translation>ein Anführungszeichen innerhalb eines Felds in Anführungszeichen muss verdoppelt werden</translation>
    </message>
    <message>
        <location filename="../table/csv_encoding.cpp" line="+56"/>
        <source>the byte %1 is not UTF-8</source>
        <translation>das Byte %1 ist kein UTF-8</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the character %1 (%2) does not fit the meter&apos;s 8-bit text</source>
        <translation>das Zeichen %1 (%2) passt nicht in den 8-Bit-Zeichensatz des Messgeräts</translation>
    </message>
</context>
<context>
    <name>EditorApplication</name>
    <message>
        <location filename="../app/editor_application.cpp" line="+61"/>
        <source>There was not enough memory to finish the last command.</source>
        <translation>Der Arbeitsspeicher reichte nicht aus, um den letzten Befehl abzuschließen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>QUILL_TRACE: no serial trace is written: %1.</source>
        <translation>QUILL_TRACE: Es wird kein Protokoll der seriellen Schnittstelle geschrieben: %1.</translation>
    </message>
    <message>
        <location filename="../app/editor_application.h" line="+14"/>
        <source>Channel list editor</source>
        <translation>Kanallisten-Editor</translation>
    </message>
</context>
<context>
    <name>EditorStart</name>
    <message>
        <location filename="../app/main.cpp" line="+60"/>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <location filename="../table/entry_review.cpp" line="+25"/>
        <source>&apos;%1&apos; is no number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a plain whole number</source>
        <translation>„%1“ ist keine einfache ganze Zahl</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>symbol rate %1 is above %2</source>
        <translation>Symbolrate %1 liegt über %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 is above %3</source>
        <translation>%1 %2 liegt über %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>empty, stored as &apos;%1&apos;</source>
        <translation>leer, gespeichert als „%1“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frequency</source>
        <translation>keine Frequenz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 MHz is below %2</source>
        <translation>%1 MHz liegt unter %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>longer than %1 characters, cut to &apos;%2&apos;</source>
        <translation>länger als %1 Zeichen, gekürzt auf „%2“</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>position &apos;%1&apos; is above 200.0</source>
        <translation>Position „%1“ liegt über 200.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>position &apos;%1&apos; is out of range</source>
        <translation>Position „%1“ liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no polarisation (V, H, R, L, V21, H21, R21, L21)</source>
        <translation>„%1“ ist keine Polarisation (V, H, R, L, V21, H21, R21, L21)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; is no FEC rate (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)</source>
        <translation>„%1“ ist keine FEC-Rate (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is neither E nor W</source>
        <translation>„%1“ ist weder E noch W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no DiSEqC input (No, 1 to 4)</source>
        <translation>„%1“ ist kein DiSEqC-Eingang (No, 1 bis 4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not LNB, Off or On</source>
        <translation>„%1“ ist weder LNB noch Off noch On</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no LNB type (0 to %2)</source>
        <translation>„%1“ ist kein LNB-Typ (0 bis %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is neither DVB nor DSS</source>
        <translation>„%1“ ist weder DVB noch DSS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is stored as &apos;%2&apos;</source>
        <translation>„%1“ wird als „%2“ gespeichert</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../app/file_dialogs.h" line="+62"/>
        <source>%1 exists. Replace it?</source>
        <translation>%1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is the working file, which holds the channel list. Choose another name.</source>
        <translation>Dies ist die Arbeitsdatei, die die Kanalliste enthält. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <location filename="../table/file_io.cpp" line="+18"/>
        <source>Not a regular file: it is %1.</source>
        <translation>Keine normale Datei: Es ist %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is larger than %1, more than any channel list or firmware image can be.</source>
        <translation>Die Datei ist größer als %1 – mehr, als eine Kanalliste oder ein Firmware-Image je sein kann.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Not enough memory to read the file (%1 bytes).</source>
        <translation>Nicht genug Arbeitsspeicher, um die Datei zu lesen (%1 Bytes).</translation>
    </message>
    <message>
        <location filename="../table/file_io_texts.h" line="+20"/>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a plain file</source>
        <translation>keine einfache Datei</translation>
    </message>
</context>
<context>
    <name>LeftOutReport</name>
    <message>
        <location filename="../app/left_out_report.h" line="+13"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The working file loses them at the next change to the list.</source>
        <translation>Die Arbeitsdatei verliert sie bei der nächsten Änderung der Liste.</translation>
    </message>
</context>
<context>
    <name>LegacyScanTable</name>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="+147"/>
        <source>a line %1 needs a frequency, a polarisation, a symbol rate and a FEC</source>
        <translation>eine %1-Zeile braucht eine Frequenz, eine Polarisation, eine Symbolrate und eine FEC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a line %1 has %2 values, at most %3</source>
        <translation>eine %1-Zeile hat %2 Werte, erlaubt sind höchstens %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is no whole number</source>
        <translation>Frequenz %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>polarisation %1 is none of H, V, L, R</source>
        <translation>Polarisation %1 ist keiner der Werte H, V, L, R</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>symbol rate %1 is no whole number</source>
        <translation>Symbolrate %1 ist keine ganze Zahl</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <location filename="../table/list_check.cpp" line="+61"/>
        <source>the line has %1 fields, not %2</source>
        <translation>die Zeile hat %1 Felder, nicht %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>code &apos;%1&apos; in the file is not 0 to %2</source>
        <translation>Code „%1“ in der Datei liegt nicht zwischen 0 und %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a NUL byte in the header; the reader ends the text there</source>
        <translation>ein NUL-Byte in der Kopfzeile; beim Lesen endet der Text dort</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a NUL byte in the file; the reader ends the text there</source>
        <translation>ein NUL-Byte in der Datei; beim Lesen endet der Text dort</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>list: %1</source>
        <translation>Liste: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>memory %1: %2</source>
        <translation>Speicherplatz %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>memory %1, %2: %3</source>
        <translation>Speicherplatz %1, %2: %3</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>same frequency, polarisation and position as memory %1</source>
        <translation>gleiche Frequenz, Polarisation und Position wie Speicherplatz %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no entry in use</source>
        <translation>kein Eintrag belegt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no &quot;VERSION&quot; header</source>
        <translation>keine Kopfzeile &quot;VERSION&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>binary content (a NUL byte at offset %1)</source>
        <translation>binärer Inhalt (ein NUL-Byte an Offset %1)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1: this is not a channel list</source>
        <translation>%1: Das ist keine Kanalliste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>more than %1 entries; %2 would be left out</source>
        <translation>mehr als %1 Einträge; ausgelassen würden: %2</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <location filename="../app/list_document.cpp" line="+19"/>
        <source>The channel list could not be saved to</source>
        <translation>Fehler beim Speichern der Kanalliste in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing was saved to</source>
        <translation>Nichts gespeichert in</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list has not been written to the working file %1 yet.</source>
        <translation>Die Liste wurde noch nicht in die Arbeitsdatei %1 geschrieben.</translation>
    </message>
</context>
<context>
    <name>ListEditCommands</name>
    <message>
        <location filename="../app/list_edit_commands.cpp" line="+20"/>
        <source>Delete %1 entries, Are you sure?</source>
        <translation>%1 Einträge löschen, sind Sie sicher?</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries</source>
        <translation>%1 Einträgen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Nothing was pasted: %1.</source>
        <translation>Nichts eingefügt: %1.</translation>
    </message>
    <message>
        <location filename="../app/list_edit_commands.h" line="+51"/>
        <source>%1 %2 stored as %3 in %4.

OK sets it; Cancel leaves the channel list as it is.</source>
        <translation>%1 %2 wird als %3 in %4 gespeichert.

„OK“ übernimmt den Wert; „Abbrechen“ lässt die Kanalliste unverändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <location filename="../table/list_files.cpp" line="+25"/>
        <source>The channel list in %1 is already open in another editor (process %2).</source>
        <translation>Die Kanalliste in %1 ist bereits in einem anderen Editor geöffnet (Prozess %2).</translation>
    </message>
    <message>
        <location filename="../table/list_lock.cpp" line="+27"/>
        <source>The channel list in %1 is being written by %2 (process %3); try again when it has ended.</source>
        <translation>Die Kanalliste in %1 wird gerade von %2 geschrieben (Prozess %3); versuchen Sie es erneut, wenn der Schreibvorgang beendet ist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The channel list in %1 cannot be locked against a second editor: %2: %3.</source>
        <translation>Die Kanalliste in %1 kann nicht gegen einen zweiten Editor gesperrt werden: %2: %3.</translation>
    </message>
    <message>
        <location filename="../table/list_lock_posix.cpp" line="+39"/>
        <source>it holds %1 bytes, more than a lock file ever does</source>
        <translation>die Datei enthält %1 Bytes, so viel enthält keine Sperrdatei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a folder, not a lock file</source>
        <translation>das ist ein Ordner, keine Sperrdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a symbolic link, not a lock file</source>
        <translation>das ist eine symbolische Verknüpfung, keine Sperrdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a FIFO (named pipe), not a lock file</source>
        <translation>das ist ein FIFO (benannte Pipe), keine Sperrdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a character device, not a lock file</source>
        <translation>das ist ein Zeichengerät, keine Sperrdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a block device, not a lock file</source>
        <translation>das ist ein Blockgerät, keine Sperrdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a socket, not a lock file</source>
        <translation>das ist ein Socket, keine Sperrdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a plain file, not a lock file</source>
        <translation>das ist keine normale Datei und keine Sperrdatei</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>it keeps being replaced</source>
        <translation>die Datei wird immer wieder ersetzt</translation>
    </message>
</context>
<context>
    <name>ListReader</name>
    <message>
        <location filename="../table/list_reader.cpp" line="+92"/>
        <source>Only the first %1 entries were loaded; %2 more were left out.</source>
        <translation>Nur die ersten %1 Einträge wurden geladen; weitere Einträge ausgelassen: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line %1, memory %2: &quot;%3&quot;</source>
        <translation>Zeile %1, Speicherplatz %2: „%3“</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>and %1 more: lines %2 to %3, memories %4 to %5</source>
        <translation>und weitere %1: Zeilen %2 bis %3, Speicherplätze %4 bis %5</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../app/message_box.cpp" line="+105"/>
        <source>ERROR</source>
        <translation>FEHLER</translation>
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
        <translation>Trotzdem senden</translation>
    </message>
</context>
<context>
    <name>MeterOperations</name>
    <message>
        <location filename="../link/channel_upload.cpp" line="+41"/>
        <location filename="../link/slave_firmware_update.cpp" line="+177"/>
        <source>Restarting instrument.</source>
        <translation>Messgerät wird neu gestartet.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>after the channel list was sent (the end of its transfer was not acknowledged, so the meter may have stored it); sync and the restart were sent without waiting for answers.</source>
        <translation>nach dem Senden der Kanalliste (das Ende der Übertragung wurde nicht bestätigt, das Messgerät hat sie also vielleicht gespeichert); Sync-Befehl und Neustartbefehl wurden gesendet, ohne auf Antworten zu warten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>after the channel list was stored, without the favourites list; sync and the restart were sent without waiting for answers.</source>
        <translation>nach dem Speichern der Kanalliste, ohne die Favoritenliste; Sync-Befehl und Neustartbefehl wurden gesendet, ohne auf Antworten zu warten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list and the favourites list were stored; sync and the restart were sent without waiting for answers.</source>
        <translation>nach dem Speichern der Kanalliste und der Favoritenliste; Sync-Befehl und Neustartbefehl wurden gesendet, ohne auf Antworten zu warten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>after the restart was sent; the channel list was stored.</source>
        <translation>nach dem Senden des Neustartbefehls; die Kanalliste wurde gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>after the restart was sent; the meter may have stored the channel list.</source>
        <translation>nach dem Senden des Neustartbefehls; das Messgerät hat die Kanalliste vielleicht gespeichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>after the restart was sent; the meter keeps its old list.</source>
        <translation>nach dem Senden des Neustartbefehls; das Messgerät behält seine alte Liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list was sent; the end of its transfer was not acknowledged, so the meter may have stored it, and it was not restarted.</source>
        <translation>nach dem Senden der Kanalliste; das Ende der Übertragung wurde nicht bestätigt, das Messgerät hat sie also vielleicht gespeichert, und es wurde nicht neu gestartet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>before the channel list was stored; the meter keeps its old list and was not restarted.</source>
        <translation>vor dem Speichern der Kanalliste; das Messgerät behält seine alte Liste und wurde nicht neu gestartet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>after the channel list was stored; the favourites list and the restart were not sent.</source>
        <translation>nach dem Speichern der Kanalliste; Favoritenliste und Neustartbefehl wurden nicht gesendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list and the favourites list were stored; the restart was not sent.</source>
        <translation>nach dem Speichern der Kanalliste und der Favoritenliste; der Neustartbefehl wurde nicht gesendet.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The meter on %1 stopped answering</source>
        <translation>Das Messgerät an %1 antwortete nicht mehr</translation>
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
        <translation>das Messgerät startet neu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the meter did not greet after its restart.</source>
        <translation>das Messgerät hat sich nach dem Neustart nicht gemeldet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Channel list sent to the meter on %1 (%2), but the meter did not acknowledge the end of the favourites list (it may have stored it); %3</source>
        <translation>Kanalliste über %1 an das Messgerät gesendet (%2), aber das Messgerät hat das Ende der Favoritenliste nicht bestätigt (vielleicht hat es sie gespeichert); %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel list sent to the meter on %1 (%2), but the meter did not take the favourites list; %3</source>
        <translation>Kanalliste über %1 an das Messgerät gesendet (%2), aber das Messgerät hat die Favoritenliste nicht angenommen; %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel list sent to the meter on %1 (%2); %3</source>
        <translation>Kanalliste über %1 an das Messgerät gesendet (%2); %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The meter on %1 did not acknowledge the end of the channel list, so it may have stored it; no favourites were sent, and %2</source>
        <translation>Das Messgerät an %1 hat das Ende der Kanalliste nicht bestätigt, vielleicht hat es sie also gespeichert; es wurden keine Favoriten gesendet, und %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The meter on %1 refused the channel list and keeps its old list; no favourites were sent, and %2</source>
        <translation>Das Messgerät an %1 hat die Kanalliste abgelehnt und behält seine alte Liste; es wurden keine Favoriten gesendet, und %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The channel list was not sent (%1); the meter on %2 keeps its old list; no favourites were sent, and %3</source>
        <translation>Die Kanalliste wurde nicht gesendet (%1); das Messgerät an %2 behält seine alte Liste; es wurden keine Favoriten gesendet, und %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../link/meter_operation.cpp" line="-104"/>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the comport that the<byte value="xd"/>
Instrument is connected to...</source>
        <translation>Wählen Sie die Schnittstelle, an der das<byte value="xd"/>
Messgerät angeschlossen ist...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot write %1: %2; nothing was sent to the meter on %3.</source>
        <translation>%1 kann nicht geschrieben werden: %2; es wurde nichts über %3 an das Messgerät gesendet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No answer from the meter on %1; nothing was sent, and it keeps its old list.</source>
        <translation>Keine Antwort vom Messgerät an %1; es wurde nichts gesendet, und das Messgerät behält seine alte Liste.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending channel list.</source>
        <translation>Kanalliste wird gesendet.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update favourites.</source>
        <translation>Favoriten werden aktualisiert.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../link/main_firmware_update.cpp" line="+22"/>
        <source>1. Remove one battery from velmora quill.
2. Connect the charger when when you have closed this window.

This operation will take %1. 
Please don&apos;t use the computer when this is in progress.

%2</source>
        <translation>1. Nehmen Sie eine Batterie aus dem Velmora Quill.
2. Schließen Sie das Ladegerät an, nachdem Sie dieses Fenster geschlossen haben.

Dieser Vorgang dauert %1. 
Bitte benutzen Sie den Computer nicht, solange er läuft.

%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connect or reconnect charger to Velmora Quill...</source>
        <translation>Ladegerät an das Velmora Quill anschließen oder neu anschließen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flashing the new firmware...</source>
        <translation>Neue Firmware wird geschrieben...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update main firmware</source>
        <translation>Haupt-Firmware aktualisieren</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Main firmware sent to the meter on %1 (%2 bytes); the meter runs the new firmware.</source>
        <translation>Haupt-Firmware über %1 an das Messgerät gesendet (%2 Bytes); das Messgerät läuft mit der neuen Firmware.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The main firmware update on %1 failed</source>
        <translation>Die Aktualisierung der Haupt-Firmware an %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 before the image was sent; nothing was sent to the meter.</source>
        <translation>%1, bevor das Image gesendet wurde; an das Messgerät wurde nichts gesendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 after %2 of %3 bytes; the meter has an incomplete image: run the update again.</source>
        <translation>%1 nach %2 von %3 Bytes; das Messgerät hat ein unvollständiges Image: Führen Sie die Aktualisierung erneut aus.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 after the whole image was sent; the meter did not say that it runs the new firmware.</source>
        <translation>%1, nachdem das ganze Image gesendet war; das Messgerät hat nicht gemeldet, dass es mit der neuen Firmware läuft.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The instrument&apos;s loader did not answer within %1.</source>
        <translation>Der Loader des Messgeräts hat nicht innerhalb von %1 geantwortet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open main firmware.</source>
        <translation>Haupt-Firmware öffnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Firmware (*.bin)|*.BIN</source>
        <translation>Haupt-Firmware (*.bin)|*.BIN</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Sending master firmware. %1 bytes left.</source>
        <translation>Haupt-Firmware wird gesendet. Verbleibende Bytes: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Transmission failed.

Have you removed a battery?</source>
        <translation>Übertragung fehlgeschlagen.

Haben Sie einen Akku herausgenommen?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Can&apos;t read the firmware file &apos;%1&apos;.</source>
        <translation>Die Firmware-Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../link/meter_operation.cpp" line="+41"/>
        <source>No contact with instrument.</source>
        <translation>Keine Verbindung zum Messgerät.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Likely causes: the meter is switched off, it is connected to another port than %1, or its cable is loose or broken.</source>
        <translation>Mögliche Ursachen: Das Messgerät ist ausgeschaltet, es ist an einer anderen Schnittstelle als %1 angeschlossen, oder sein Kabel ist lose oder defekt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Likely causes: the meter is switched off, it is connected to another port than %1 (%2), or its cable is loose or broken.</source>
        <translation>Mögliche Ursachen: Das Messgerät ist ausgeschaltet, es ist an einer anderen Schnittstelle als %1 (%2) angeschlossen, oder sein Kabel ist lose oder defekt.</translation>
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
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lost the connection to the meter on %1</source>
        <translation>Verbindung zum Messgerät an %1 verloren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too much data came at once from the meter on %1</source>
        <translation>Zu viele Daten auf einmal vom Messgerät an %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 entry</source>
        <translation>%1 Eintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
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
        <translation>1. Nehmen Sie eine Batterie aus dem Velmora Quill.
2. Schließen Sie das Ladegerät an.
3. Warten Sie, bis das Messgerät gestartet ist.
4. Klicken Sie dann auf OK.

Dieser Vorgang dauert weniger als %1. 
Bitte benutzen Sie den Computer nicht, solange er läuft.

%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please check the result.<byte value="xd"/>
Disregard the warnings.<byte value="xd"/>
Check the last row, it should state:<byte value="xd"/>
WRITE OK  at XX:XX,   time:X.XXX sec</source>
        <translation>Bitte prüfen Sie das Ergebnis.<byte value="xd"/>
Ignorieren Sie die Warnungen.<byte value="xd"/>
Prüfen Sie die letzte Zeile, sie sollte lauten:<byte value="xd"/>
WRITE OK  at XX:XX,   time:X.XXX sec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please remove power from instrument, wait a few seconds<byte value="xd"/>
and then insert it again to restart.</source>
        <translation>Bitte trennen Sie das Messgerät von der Stromversorgung, warten Sie einige Sekunden<byte value="xd"/>
und schließen Sie es dann wieder an, um es neu zu starten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for the programmer to release the port...</source>
        <translation>Warten, bis der Programmer die Schnittstelle freigibt...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed starting external programmer.</source>
        <translation>Externer Programmer konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Slave firmware update on %1 finished; the meter restarts once its power is restored.</source>
        <translation>Aktualisierung der Slave-Firmware an %1 abgeschlossen; das Messgerät startet neu, sobald es wieder mit Strom versorgt wird.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The slave firmware update on %1 failed</source>
        <translation>Die Aktualisierung der Slave-Firmware an %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; the meter was not changed.</source>
        <translation>%1; das Messgerät wurde nicht verändert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 after the meter&apos;s line was passed through to the slave&apos;s bootloader; restart the meter by removing its power.</source>
        <translation>%1, nachdem die Leitung des Messgeräts zum Bootloader des Slaves durchgeschaltet war; trennen Sie das Messgerät von der Stromversorgung, um es neu zu starten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update slave firmware</source>
        <translation>Slave-Firmware aktualisieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The programmer did not release the port &apos;%1&apos; within %2.</source>
        <translation>Der Programmer hat die Schnittstelle „%1“ nicht innerhalb von %2 freigegeben.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open slave firmware.</source>
        <translation>Slave-Firmware öffnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Firmware (*.hex)|*.HEX</source>
        <translation>Slave-Firmware (*.hex)|*.HEX</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Can&apos;t write the settings file &apos;%1&apos;: %2.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Starting external programmer.</source>
        <translation>Externer Programmer wird gestartet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <location filename="../link/channel_upload.h" line="+15"/>
        <source>Send channel list</source>
        <translation>Kanalliste senden</translation>
    </message>
    <message>
        <location filename="../link/firmware_image_choice.cpp" line="+18"/>
        <source>Select file to program...</source>
        <translation>Zu programmierende Datei wählen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../link/meter_operation.cpp" line="+21"/>
        <source>INFO</source>
        <translation>HINWEIS</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Image: %1 (%2 bytes), on %3 (%4).</source>
        <translation>Image: %1 (%2 Bytes), über %3 (%4).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1 (%2 bytes), on %3.</source>
        <translation>Image: %1 (%2 Bytes), über %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1, on %2 (%3).</source>
        <translation>Image: %1, über %2 (%3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1, on %2.</source>
        <translation>Image: %1, über %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t open the firmware file &apos;%1&apos;: %2.</source>
        <translation>Die Firmware-Datei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The firmware file &apos;%1&apos; is empty. Nothing was sent to the instrument.</source>
        <translation>Die Firmware-Datei „%1“ ist leer. Es wurde nichts an das Messgerät gesendet.</translation>
    </message>
    <message>
        <location filename="../link/link_ui.cpp" line="+23"/>
        <source>%1 of %2 bytes (%3%), about %4 left</source>
        <translation>%1 von %2 Bytes (%3%), noch etwa %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 bytes (%3%)</source>
        <translation>%1 von %2 Bytes (%3%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 of %3 bytes (%4%), about %5 left</source>
        <translation>%1 %2 von %3 Bytes (%4%), noch etwa %5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 of %3 bytes (%4%)</source>
        <translation>%1 %2 von %3 Bytes (%4%)</translation>
    </message>
    <message>
        <location filename="../link/meter_operation.h" line="+38"/>
        <source>Contacting Instrument.</source>
        <translation>Verbindung zum Messgerät wird hergestellt.</translation>
    </message>
    <message>
        <location filename="../link/duration_text.cpp" line="+12"/>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1-%2 minutes</source>
        <translation>%1-%2 Minuten</translation>
    </message>
    <message>
        <location filename="../link/programmer_process_posix.cpp" line="+63"/>
        <source>The outside programmer &apos;%1&apos; was not found on PATH.</source>
        <translation>Der externe Programmer „%1“ wurde im PATH nicht gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The outside programmer &apos;%1&apos; was not found.</source>
        <translation>Der externe Programmer „%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <location filename="../app/send_check.cpp" line="+21"/>
        <source>the working file %1 cannot be read (%2), so no channel list would be sent</source>
        <translation>die Arbeitsdatei %1 kann nicht gelesen werden (%2), daher würde keine Kanalliste gesendet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked before sending, the channel list has 1 finding. The meter may not take it as intended.</source>
        <translation>Die Prüfung vor dem Senden ergab 1 Befund in der Kanalliste. Das Messgerät übernimmt sie womöglich nicht wie beabsichtigt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checked before sending, the channel list has %1 findings. The meter may not take it as intended.</source>
        <translation>Die Prüfung vor dem Senden ergab %1 Befunde in der Kanalliste. Das Messgerät übernimmt sie womöglich nicht wie beabsichtigt.</translation>
    </message>
    <message>
        <location filename="../app/send_check.h" line="+20"/>
        <source>Channel list check</source>
        <translation>Prüfung der Kanalliste</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <location filename="../link/serial_link.cpp" line="+45"/>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.</source>
        <translation>FEHLER, Schnittstelle „%1“ kann nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.
%2</source>
        <translation>FEHLER, Schnittstelle „%1“ kann nicht verwendet werden.
%2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ERROR, Can&apos;t get commport state.</source>
        <translation>FEHLER, Zustand der Schnittstelle kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ERROR, Can&apos;t set commport state.</source>
        <translation>FEHLER, Zustand der Schnittstelle kann nicht gesetzt werden.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>ERROR, No commport.</source>
        <translation>FEHLER, keine Schnittstelle.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Too much data arrived at once on &apos;%1&apos; (%2 bytes); the port was closed.</source>
        <translation>Zu viele Daten auf einmal an „%1“ empfangen (%2 Bytes); die Schnittstelle wurde geschlossen.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Lost the connection on &apos;%1&apos;: %2.</source>
        <translation>Verbindung an „%1“ verloren: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ERROR, %1</source>
        <translation>FEHLER, %1</translation>
    </message>
    <message>
        <location filename="../link/serial_port_texts.cpp" line="+12"/>
        <source>reading the settings of %1 failed (%2)</source>
        <translation>Lesen der Einstellungen von %1 fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>setting up %1 failed (%2)</source>
        <translation>Einrichten von %1 fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reading %1 failed (%2)</source>
        <translation>Lesen von %1 fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing to %1 failed (%2)</source>
        <translation>Schreiben auf %1 fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>waiting to write to %1 failed (%2)</source>
        <translation>Warten auf Schreibbereitschaft von %1 fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>waiting for %1 to send failed (%2)</source>
        <translation>Warten auf das Ende des Sendens über %1 fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no device %1.</source>
        <translation>Es gibt kein Gerät %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program.</source>
        <translation>%1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is in use by another program (%2).</source>
        <translation>%1 wird von einem anderen Programm verwendet (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Permission denied on %1: join the group &apos;%2&apos; and log in again.</source>
        <translation>Zugriff auf %1 verweigert: Nehmen Sie Ihr Benutzerkonto in die Gruppe „%2“ auf und melden Sie sich neu an.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a serial device</source>
        <translation>%1 ist kein serielles Gerät</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not open</source>
        <translation>%1 ist nicht geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not open (%2)</source>
        <translation>%1 ist nicht geöffnet (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>writing to %1 made no progress for %2 seconds</source>
        <translation>beim Schreiben auf %1 gab es %2 s lang keinen Fortschritt</translation>
    </message>
    <message>
        <location filename="../link/port_choices.cpp" line="+197"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the settings file %1 is not read (%2); COM1 to COM%3 open their default devices</source>
        <translation>die Einstellungsdatei %1 wird nicht gelesen (%2); COM1 bis COM%3 öffnen ihre Standardgeräte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in the settings file %1, %2 is not a device path; %3 opens its default device</source>
        <translation>in der Einstellungsdatei %1 ist %2 kein Gerätepfad; %3 öffnet das Standardgerät</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in the settings file %1, %2 are not device paths; %3 open their default devices</source>
        <translation>in der Einstellungsdatei %1 sind %2 keine Gerätepfade; %3 öffnen ihre Standardgeräte</translation>
    </message>
    <message>
        <location filename="../link/port_holders.cpp" line="+188"/>
        <source>process %1, lock file %2</source>
        <translation>Prozess %1, Sperrdatei %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lock file %1</source>
        <translation>Sperrdatei %1</translation>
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
        <translation>die Einstellungsdatei %1 wird nicht geschrieben (%2); die Auswahl gilt, bis der Editor beendet wird</translation>
    </message>
    <message>
        <location filename="../app/port_settings.h" line="+22"/>
        <source>the settings file %1 could not be written, so the choices were not saved; they hold until the editor ends</source>
        <translation>die Einstellungsdatei %1 konnte nicht geschrieben werden, daher wurde die Auswahl nicht gespeichert; sie gilt, bis der Editor beendet wird</translation>
    </message>
    <message>
        <location filename="../app/serial_ports_dialog.cpp" line="+32"/>
        <source>is not a device path (it must start with /)</source>
        <translation>ist kein Gerätepfad (er muss mit / beginnen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is not a serial device</source>
        <translation>ist kein serielles Gerät</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../app/meter_actions.cpp" line="+46"/>
        <source>&amp;Send channel list to instrument</source>
        <translation>Kanalliste an das Messgerät &amp;senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On COM&amp;%1</source>
        <translation>An COM&amp;%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Update Main Firmware</source>
        <translation>&amp;Haupt-Firmware aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>On COM%1</source>
        <translation>An COM%1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Updat&amp;e Slave Firmware</source>
        <translation>S&amp;lave-Firmware aktualisieren</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Serial ports…</source>
        <translation>Schnittstellen…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <location filename="../app/Unit1.cpp" line="+44"/>
        <source>Satellite list (*.lst)|*.LST</source>
        <translation>Satellitenliste (*.lst)|*.LST</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open satellite list.</source>
        <translation>Satellitenliste öffnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save satellite list.</source>
        <translation>Satellitenliste speichern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save satellite list as text file.</source>
        <translation>Satellitenliste als Textdatei speichern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file (*.txt)|*.TXT</source>
        <translation>Textdatei (*.txt)|*.TXT</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>&amp;Channel list</source>
        <translation>&amp;Kanalliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print to file</source>
        <translation>In Datei &amp;drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import CSV…</source>
        <translation>CSV &amp;importieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add transponders…</source>
        <translation>Transponder &amp;hinzufügen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Entry</source>
        <translation>&amp;Eintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert</source>
        <translation>Eintrag e&amp;infügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+83"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The folder this program was started in no longer exists, so there is no place for the working file %1.
Start the program again from an existing folder.</source>
        <translation>Der Ordner, in dem dieses Programm gestartet wurde, existiert nicht mehr, daher gibt es keinen Platz für die Arbeitsdatei %1.
Starten Sie das Programm erneut aus einem vorhandenen Ordner.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Not written to %1</source>
        <translation>Nicht in %1 geschrieben</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The text file could not be written to</source>
        <translation>Fehler beim Schreiben der Textdatei</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 transponder</source>
        <translation>%1 Transponder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 transponders</source>
        <translation>%1 Transponder</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete entry, Are you sure?</source>
        <translation>Eintrag löschen, sind Sie sicher?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Mov&amp;e up</source>
        <translation>Nach &amp;oben verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move to memory…</source>
        <translation>Auf Speicher&amp;platz verschieben…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ort…</source>
        <translation>Sor&amp;tieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set for se&amp;lected…</source>
        <translation>Für Auswahl &amp;festlegen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find…</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find &amp;next</source>
        <translation>&amp;Nächstes suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find pre&amp;vious</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <location filename="../app/Unit1.h" line="+45"/>
        <source>Channel list editor for Velmora Quill.   </source>
        <translation>Kanallisten-Editor für Velmora Quill.   </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The grid holds changes that are not in the working file. Write them first?</source>
        <translation>Die Tabelle enthält Änderungen, die noch nicht in der Arbeitsdatei stehen. Sollen sie zuerst geschrieben werden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is no channel list (%2). Open it anyway?</source>
        <translation>%1 ist keine Kanalliste (%2). Trotzdem öffnen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another program changed the working file %1 since the editor last read or wrote it.

Reload: the grid shows the list in the file; Undo brings the grid&apos;s list back.
Overwrite: the file gets the grid&apos;s list.
Cancel: nothing is written or sent.</source>
        <translation>Ein anderes Programm hat die Arbeitsdatei %1 geändert, seit der Editor sie zuletzt gelesen oder geschrieben hat.

Neu laden: Die Tabelle zeigt die Liste aus der Datei; „Rückgängig“ holt die Liste der Tabelle zurück.
Überschreiben: Die Datei erhält die Liste der Tabelle.
Abbrechen: Nichts wird geschrieben oder gesendet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opened %1: %2</source>
        <translation>%1 geöffnet: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved %2 as %1</source>
        <translation>%2 gespeichert als %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed %2 to %1</source>
        <translation>%2 in %1 gedruckt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported %2 to %1</source>
        <translation>%2 nach %1 exportiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported %2 from %1</source>
        <translation>%2 aus %1 importiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Added %1</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (changed since saved)</source>
        <translation>%1 (seit dem Speichern geändert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel list could not be opened from</source>
        <translation>Fehler beim Öffnen der Kanalliste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An entry inserted here pushes memory %1 (&quot;%2&quot;, %3 MHz) off the end of the list, and it is lost.

Insert anyway?</source>
        <translation>Ein hier eingefügter Eintrag schiebt Speicherplatz %1 („%2“, %3 MHz) über das Ende der Liste hinaus, und dieser geht verloren.

Trotzdem einfügen?</translation>
    </message>
    <message>
        <location filename="../dialog/window_text.h" line="+11"/>
        <source>Channel list editor for Velmora Quill.           </source>
        <translation>Kanallisten-Editor für Velmora Quill.           </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../dialog/Unit2.cpp" line="+111"/>
        <source>File description</source>
        <translation>Dateibeschreibung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Freq (MHz)</source>
        <translation>Frequenz (MHz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>LNB-Typ</translation>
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
        <translation>Speicherplatz %1</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <location filename="../transponders/transponder_import.cpp" line="+11"/>
        <source>the list is full</source>
        <translation>die Liste ist voll</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>added as memory %1</source>
        <translation>als Speicherplatz %1 hinzugefügt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: memory %1 holds it</source>
        <translation>übersprungen: steht bereits in Speicherplatz %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: the same transponder as %1</source>
        <translation>übersprungen: derselbe Transponder wie %1</translation>
    </message>
    <message>
        <location filename="../app/transponder_dialog.cpp" line="+278"/>
        <source>it holds no satellite (&lt;sat&gt;)</source>
        <translation>die Datei enthält keinen Satelliten (&lt;sat&gt;)</translation>
    </message>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="-86"/>
        <source>line %1: %2 is no section header ([NAME])</source>
        <translation>Zeile %1: %2 ist keine Abschnittsüberschrift ([NAME])</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is no transponder</source>
        <translation>%1 ist kein Transponder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stands outside a [section]</source>
        <translation>%1 steht außerhalb eines Abschnitts ([NAME])</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: %2 is no KEY = VALUE line</source>
        <translation>Zeile %1: %2 ist keine Zeile der Form SCHLÜSSEL = WERT</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: unknown key %2</source>
        <translation>Zeile %1: unbekannter Schlüssel %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: %2 has no value</source>
        <translation>Zeile %1: %2 hat keinen Wert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: %2 is given twice</source>
        <translation>Zeile %1: %2 ist doppelt angegeben</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_pugixml.cpp" line="+36"/>
        <source>frequency %1 is no whole number</source>
        <translation>frequency %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="+68"/>
        <source>no DELIVERY_SYSTEM</source>
        <translation>DELIVERY_SYSTEM fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no FREQUENCY</source>
        <translation>FREQUENCY fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no POLARIZATION</source>
        <translation>POLARIZATION fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no SYMBOL_RATE</source>
        <translation>SYMBOL_RATE fehlt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DELIVERY_SYSTEM %1 is neither DVBS nor DVBS2</source>
        <translation>DELIVERY_SYSTEM %1 ist weder DVBS noch DVBS2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FREQUENCY %1 is no whole number</source>
        <translation>FREQUENCY %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SYMBOL_RATE %1 is no whole number</source>
        <translation>SYMBOL_RATE %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>POLARIZATION %1 is none of HORIZONTAL, VERTICAL, LEFT, RIGHT</source>
        <translation>POLARIZATION %1 ist keiner der Werte HORIZONTAL, VERTICAL, LEFT, RIGHT</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_pugixml.cpp" line="+2"/>
        <source>symbol_rate %1 is no whole number</source>
        <translation>symbol_rate %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>polarization %1 is no whole number</source>
        <translation>polarization %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>polarization %1 is no polarisation code (0 H, 1 V, 2 L, 3 R)</source>
        <translation>polarization %1 ist kein Polarisationscode (0 H, 1 V, 2 L, 3 R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fec_inner %1 is no whole number</source>
        <translation>fec_inner %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fec_inner %1 is no FEC code (0 to 10, or 15 for none)</source>
        <translation>fec_inner %1 ist kein FEC-Code (0 bis 10 oder 15 für keine)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>system %1 is no whole number</source>
        <translation>system %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>system %1 is no system code (0 DVB-S, 1 DVB-S2)</source>
        <translation>system %1 ist kein Systemcode (0 DVB-S, 1 DVB-S2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tsid %1 is no whole number</source>
        <translation>tsid %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>onid %1 is no whole number</source>
        <translation>onid %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>the position of its &lt;sat&gt; (%1) is no position</source>
        <translation>die Position des zugehörigen &lt;sat&gt; (%1) ist keine gültige Position</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frequency</source>
        <translation>frequency fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no symbol_rate</source>
        <translation>symbol_rate fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no polarization</source>
        <translation>polarization fehlt</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>more than %1 XML tags, far more than any satellites.xml holds</source>
        <translation>mehr als %1 XML-Tags, weit mehr, als eine satellites.xml je enthält</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>broken XML: a NUL byte</source>
        <translation>fehlerhaftes XML: ein NUL-Byte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>broken XML: %1</source>
        <translation>fehlerhaftes XML: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no &lt;satellites&gt; element</source>
        <translation>kein &lt;satellites&gt;-Element</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_shared.cpp" line="+61"/>
        <source>broken UTF-16 text (a lone surrogate at byte %1)</source>
        <translation>fehlerhafter UTF-16-Text (ein einzelnes Surrogat bei Byte %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>broken UTF-16 text (an odd number of bytes)</source>
        <translation>fehlerhafter UTF-16-Text (eine ungerade Anzahl von Bytes)</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_unsupported.cpp" line="+10"/>
        <source>satellites.xml files are not supported in this build (it has no XML library); dvbv5 and legacy scan tables are</source>
        <translation>satellites.xml-Dateien werden in diesem Build nicht unterstützt (ihm fehlt eine XML-Bibliothek); Scan-Tabellen im dvbv5- und im alten Format schon</translation>
    </message>
    <message>
        <location filename="../transponders/transponder.cpp" line="+14"/>
        <source>DVB-S2: the meter&apos;s list holds DVB and DSS only</source>
        <translation>DVB-S2: die Liste des Messgeräts enthält nur DVB und DSS</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>FEC %1: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only</source>
        <translation>FEC %1: die Liste enthält nur 1/2, 2/3, 3/4, 5/6, 6/7 und 7/8</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FEC &apos;%1&apos; is no FEC rate</source>
        <translation>FEC „%1“ ist keine FEC-Rate</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frequency %1 MHz (%2 kHz) is below %3 MHz</source>
        <translation>Frequenz %1 MHz (%2 kHz) liegt unter %3 MHz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>frequency %1 MHz (%2 kHz) is above %3 MHz</source>
        <translation>Frequenz %1 MHz (%2 kHz) liegt über %3 MHz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>symbol rate %1 ksymbols/s (%2 symbols/s) is above %3</source>
        <translation>Symbolrate %1 kSymbole/s (%2 Symbole/s) liegt über %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>symbol rate %1 ksymbols/s (%2 symbols/s) is no rate</source>
        <translation>Symbolrate %1 kSymbole/s (%2 Symbole/s) ist ungültig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no polarisation</source>
        <translation>keine Polarisation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSID %1 is outside 0 to 65535</source>
        <translation>TSID %1 liegt außerhalb von 0 bis 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ONID %1 is outside 0 to 65535</source>
        <translation>ONID %1 liegt außerhalb von 0 bis 65535</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file holds more than %1 transponders; the rest is not read</source>
        <translation>die Datei enthält mehr als %1 Transponder; der Rest wird nicht gelesen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the tables hold more than %1 transponders together; the rest is not read</source>
        <translation>die Tabellen enthalten zusammen mehr als %1 Transponder; der Rest wird nicht gelesen</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 MHz is in neither C band (3400 to 4200 MHz) nor Ku band (10700 to 12750 MHz): no LNB type is taken for it unless one is chosen</source>
        <translation>%1 MHz liegt weder im C-Band (3400 bis 4200 MHz) noch im Ku-Band (10700 bis 12750 MHz): Ein LNB-Typ wird dafür nur gesetzt, wenn Sie einen wählen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no FEC given, taken as %1</source>
        <translation>keine FEC angegeben, als %1 übernommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FEC AUTO, taken as %1</source>
        <translation>FEC AUTO, als %1 übernommen</translation>
    </message>
    <message>
        <location filename="../transponders/transponder_source.cpp" line="+66"/>
        <source>%1: the same file as %2; read once</source>
        <translation>%1: dieselbe Datei wie %2; nur einmal gelesen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the scan tables in %1 cannot be read (%2); the Debian package %3 installs them</source>
        <translation>die Scan-Tabellen in %1 können nicht gelesen werden (%2); das Debian-Paket %3 installiert sie</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no &lt;sat&gt; at %1</source>
        <translation>kein &lt;sat&gt; bei %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a table for %1, not %2</source>
        <translation>eine Tabelle für %1, nicht für %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its name ends in no orbital position (such as 19.2E); name the position</source>
        <translation>der Dateiname endet nicht auf eine Orbitposition (z. B. 19.2E); geben Sie die Position an</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>no scan table for %1 in %2</source>
        <translation>keine Scan-Tabelle für %1 in %2</translation>
    </message>
</context>
<context>
    <name>quill::app::ChannelGridView</name>
    <message>
        <location filename="../app/channel_grid_view.cpp" line="+14"/>
        <source>Channel list</source>
        <translation>Kanalliste</translation>
    </message>
</context>
<context>
    <name>quill::app::ChannelTableModel</name>
    <message>
        <location filename="../app/channel_table_model.cpp" line="+39"/>
        <source>%1: empty</source>
        <translation>%1: leer</translation>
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
        <translation>Suchen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name or Freq</source>
        <translation>Name oder Frequenz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>quill::app::MeterActions</name>
    <message>
        <location filename="../app/meter_actions.h" line="+53"/>
        <source>An upload is running on %1. Cancel it and exit?</source>
        <translation>An %1 läuft eine Übertragung. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A main firmware update is running on %1. Stopping it now can leave the meter without working firmware until the update is run again. Cancel it and exit?</source>
        <translation>An %1 läuft eine Aktualisierung der Haupt-Firmware. Wird sie jetzt angehalten, kann das Messgerät ohne funktionierende Firmware bleiben, bis die Aktualisierung erneut ausgeführt wird. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A slave firmware update is running on %1. Stopping it now can leave the meter waiting for the programmer until its power is removed. Cancel it and exit?</source>
        <translation>An %1 läuft eine Aktualisierung der Slave-Firmware. Wird sie jetzt angehalten, kann das Messgerät auf den Programmer warten, bis es von der Stromversorgung getrennt wird. Abbrechen und beenden?</translation>
    </message>
</context>
<context>
    <name>quill::app::MoveToMemoryDialog</name>
    <message>
        <location filename="../app/list_edit_dialogs.cpp" line="+76"/>
        <source>&amp;Memory:</source>
        <translation>&amp;Speicherplatz:</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="+27"/>
        <source>Move to memory</source>
        <translation>Auf Speicherplatz verschieben</translation>
    </message>
</context>
<context>
    <name>quill::app::SerialPortsDialog</name>
    <message>
        <location filename="../app/serial_ports_dialog.cpp" line="+9"/>
        <source>Serial ports</source>
        <translation>Serielle Schnittstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial devices present:</source>
        <translation>Vorhandene serielle Geräte:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 (set by QUILL_COM%2)</source>
        <translation>%1 (gesetzt durch QUILL_COM%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default (%1)</source>
        <translation>Standard (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (not present)</source>
        <translation>%1 (nicht vorhanden)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>COM%1: &apos;%2&apos; %3.</source>
        <translation>COM%1: „%2“ %3.</translation>
    </message>
</context>
<context>
    <name>quill::app::SetFieldDialog</name>
    <message>
        <location filename="../app/list_edit_dialogs.cpp" line="+42"/>
        <source>&amp;Field:</source>
        <translation>&amp;Feld:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;E/W:</source>
        <translation>&amp;E/W:</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="+28"/>
        <source>Set for selected</source>
        <translation>Für Auswahl festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected entry in use gets this value.</source>
        <translation>Der ausgewählte belegte Eintrag erhält diesen Wert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 selected entries in use get this value.</source>
        <translation>Die %1 ausgewählten belegten Einträge erhalten diesen Wert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a number, such as %1.</source>
        <translation>Geben Sie eine Zahl ein, z. B. %1.</translation>
    </message>
</context>
<context>
    <name>quill::app::SortDialog</name>
    <message>
        <location filename="../app/list_edit_dialogs.cpp" line="-40"/>
        <source>&amp;By:</source>
        <translation>Sortieren &amp;nach:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Descending</source>
        <translation>&amp;Absteigend</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="-24"/>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every entry in use takes its place in the new order.</source>
        <translation>Jeder belegte Eintrag erhält seinen Platz in der neuen Reihenfolge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 selected entries take the memories they hold in the new order.</source>
        <translation>Die %1 ausgewählten Einträge belegen ihre bisherigen Speicherplätze in der neuen Reihenfolge.</translation>
    </message>
</context>
<context>
    <name>quill::app::TransponderDialog</name>
    <message>
        <location filename="../app/transponder_dialog.cpp" line="-240"/>
        <source>Add transponders from a scan table or satellites.xml.</source>
        <translation>Transponder aus einer Scan-Tabelle oder satellites.xml hinzufügen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan tables and satellites.xml|*|XML files|*.xml</source>
        <translation>Scan-Tabellen und satellites.xml|*|XML-Dateien|*.xml</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+163"/>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Install them with “apt install %1”, or read a scan table or a satellites.xml of your own with “From file…”.</source>
        <translation>Installieren Sie sie mit „apt install %1“, oder lesen Sie mit „Aus Datei…“ eine eigene Scan-Tabelle oder satellites.xml ein.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Satellites of the installed scan tables (%1); Ctrl or Shift picks several:</source>
        <translation>Satelliten der installierten Scan-Tabellen (%1); mit Strg oder Umschalt wählen Sie mehrere:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Usable</source>
        <translation>Nutzbar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Satellites of the installed scan tables</source>
        <translation>Satelliten der installierten Scan-Tabellen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From &amp;file…</source>
        <translation>Aus &amp;Datei…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose one satellite of the file</source>
        <translation>Einen Satelliten der Datei wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite of the file</source>
        <translation>Satellit der Datei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its position, such as 19.2E</source>
        <translation>Seine Position, z. B. 19.2E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position of the file&apos;s satellite</source>
        <translation>Position des Satelliten der Datei</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>By band: Universal, or 5.15 C in C band</source>
        <translation>Nach Band: Universal, im C-Band 5.15 C</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LNB type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DiSEqC input</source>
        <translation>DiSEqC-Eingang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>22 kHz</source>
        <translation>22-kHz-Signal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FEC for “AUTO”</source>
        <translation>FEC für „AUTO“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For all of them</source>
        <translation>Für alle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Transponders to add</source>
        <translation>Hinzuzufügende Transponder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 holds no scan table whose name ends in an orbital position (such as Astra-19.2E).</source>
        <translation>%1 enthält keine Scan-Tabelle, deren Name auf eine Orbitposition endet (z. B. Astra-19.2E).</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+147"/>
        <source>Left out: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The transponders could not be read from</source>
        <translation>Fehler beim Lesen der Transponder aus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No transponders could be read from</source>
        <translation>Keine Transponder lesbar aus</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no position</source>
        <translation>keine Position</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>left out</source>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose one satellite of the file.</source>
        <translation>Wählen Sie einen Satelliten der Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file&apos;s name ends in no orbital position: type the satellite&apos;s position, such as 19.2E.</source>
        <translation>Der Dateiname endet nicht auf eine Orbitposition: Geben Sie die Position des Satelliten ein, z. B. 19.2E.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick a satellite, or a file with “From file…”.</source>
        <translation>Wählen Sie einen Satelliten oder mit „Aus Datei…“ eine Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No transponders.</source>
        <translation>Keine Transponder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to add</source>
        <translation>%1 hinzuzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to add as memory %2</source>
        <translation>%1 hinzuzufügen als Speicherplatz %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to add as memories %2 to %3</source>
        <translation>%1 hinzuzufügen als Speicherplätze %2 bis %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 already in the list</source>
        <translation>, %1 bereits in der Liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 refused (%2 of them: %3)</source>
        <translation>, %1 abgelehnt (%2 davon: %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 refused</source>
        <translation>, %1 abgelehnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 left out</source>
        <translation>, %1 ausgelassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../app/transponder_dialog.h" line="+33"/>
        <source>Add transponders</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>repeated in the tables</source>
        <translation>doppelt in den Tabellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeated in the file</source>
        <translation>doppelt in der Datei</translation>
    </message>
</context>
</TS>
