<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Columns</name>
    <message>
        <location filename="../table/column_description.cpp" line="+29"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Freq</source>
        <translation>Frec</translation>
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
        <translation>Guardar lista de satélites como archivo CSV.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV file (*.csv)|*.CSV</source>
        <translation>Archivo CSV (*.csv)|*.CSV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import satellite list from CSV file.</source>
        <translation>Importar lista de satélites desde archivo CSV.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV file (*.csv)|*.CSV|All files (*)|*</source>
        <translation>Archivo CSV (*.csv)|*.CSV|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> %1 row was left out.</source>
        <translation> Se omitió %1 fila.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> %1 rows were left out.</source>
        <translation> Se omitieron %1 filas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> %1 value was changed to what the editor stores.</source>
        <translation> Se cambió %1 valor por el que guarda el editor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> %1 values were changed to what the editor stores.</source>
        <translation> Se cambiaron %1 valores por los que guarda el editor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

Yes reads the whole file as Latin-1: every character beyond ASCII is one byte, so names written as UTF-8 come out garbled.
No reads it as UTF-8 and leaves out the rows with bytes that are not UTF-8.
Cancel imports nothing.</source>
        <translation>

«Sí» lee todo el archivo como Latin-1: cada carácter fuera de ASCII es un byte, así que los nombres escritos en UTF-8 salen deformados.
«No» lo lee como UTF-8 y omite las filas con bytes que no son UTF-8.
«Cancelar» no importa nada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The CSV file could not be written to</source>
        <translation>No se pudo escribir el archivo CSV</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 entry read from %2 (read as Latin-1 text).</source>
        <translation>Se leyó %1 entrada de %2 (como texto Latin-1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from %2 (read as Latin-1 text).</source>
        <translation>Se leyeron %1 entradas de %2 (como texto Latin-1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entry read from %2.</source>
        <translation>Se leyó %1 entrada de %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from %2.</source>
        <translation>Se leyeron %1 entradas de %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

Nothing is left to import; the channel list stays as it is.</source>
        <translation>

No queda nada que importar; la lista de canales queda como está.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> The file holds no entries.</source>
        <translation> El archivo no contiene entradas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

OK replaces the channel list with the imported one; Cancel leaves it as it is.</source>
        <translation>

«Aceptar» sustituye la lista de canales por la importada; «Cancelar» la deja como está.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 entry read from the clipboard.</source>
        <translation>Se leyó %1 entrada del portapapeles.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries read from the clipboard.</source>
        <translation>Se leyeron %1 entradas del portapapeles.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

Nothing is left to paste; the channel list stays as it is.</source>
        <translation>

No queda nada que pegar; la lista de canales queda como está.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> %1 entry at the end of the list is pushed past memory 299 and lost.</source>
        <translation> %1 entrada del final de la lista queda desplazada más allá de la memoria 299 y se pierde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> %1 entries at the end of the list are pushed past memory 299 and lost.</source>
        <translation> %1 entradas del final de la lista quedan desplazadas más allá de la memoria 299 y se pierden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

OK pastes the entries at the current row; Cancel leaves the channel list as it is.</source>
        <translation>

«Aceptar» pega las entradas en la fila actual; «Cancelar» deja la lista de canales como está.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not in the file:</source>
        <translation>Faltan en el archivo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out:</source>
        <translation>Filas omitidas:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Changed:</source>
        <translation>Valores cambiados:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The CSV file could not be read from</source>
        <translation>No se pudo leer el archivo CSV</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No channel list could be imported from</source>
        <translation>No se pudo importar ninguna lista de canales desde</translation>
    </message>
    <message>
        <location filename="../app/csv_commands.h" line="+47"/>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <location filename="../table/csv_import.cpp" line="+27"/>
        <source>&apos;%1&apos; is no memory number (0 to %2)</source>
        <translation>«%1» no es un número de memoria (0 a %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>memory %1 is already on line %2</source>
        <translation>la memoria %1 ya está en la línea %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no free memory left</source>
        <translation>no queda ninguna memoria libre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a quotation mark cannot be stored in the list file</source>
        <translation>el archivo de lista no puede guardar comillas</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>read as %1; a spreadsheet had made it a date</source>
        <translation>leído como %1; una hoja de cálculo lo había convertido en fecha</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>not a column of the list; not read</source>
        <translation>no es una columna de la lista; no se lee</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1: the column %2 appears twice</source>
        <translation>línea %1: la columna %2 aparece dos veces</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>a NUL byte cannot be stored in the list file</source>
        <translation>el archivo de lista no puede guardar un byte NUL</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cut to %1 characters</source>
        <translation>recortado a %1 caracteres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>longer than %1 characters; the list file gives back its first %1</source>
        <translation>más de %1 caracteres; el archivo de lista solo devuelve los primeros %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its values are separated by &apos;%1&apos;, the file&apos;s by &apos;%2&apos;</source>
        <translation>sus valores van separados por «%1» y los del archivo por «%2»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, and the row has no other value</source>
        <translation>%1, y la fila no tiene ningún otro valor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no value in a column of the list</source>
        <translation>ningún valor en una columna de la lista</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more than %1 bytes in one cell</source>
        <translation>más de %1 bytes en una celda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 fields, the header has %2</source>
        <translation>%1 campos, el encabezado tiene %2</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>no %1 column: stored as %2 in every row</source>
        <translation>sin columna %1: se guarda %2 en todas las filas</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the file is UTF-16 text; save it as CSV in UTF-8</source>
        <translation>el archivo es texto UTF-16; guárdelo como CSV en UTF-8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>read as Latin-1: line %1 holds the byte %2, which is not UTF-8</source>
        <translation>leído como Latin-1: la línea %1 contiene el byte %2, que no es UTF-8</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no entries to paste</source>
        <translation>no hay entradas para pegar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no header row with a Freq column: this is not a channel list in CSV</source>
        <translation>no hay ninguna fila de encabezado con una columna Freq: no es una lista de canales en CSV</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>and %1 more row</source>
        <translation>y %1 fila más</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and %1 more rows</source>
        <translation>y %1 filas más</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line %1, %2: %3</source>
        <translation>línea %1, %2: %3</translation>
    </message>
    <message>
        <location filename="../table/csv_records.cpp" line="+59"/>
        <source>a quoted field is not closed: from line %1 to the end of the file (%2 line)</source>
        <translation>un campo entre comillas no está cerrado: desde la línea %1 hasta el final del archivo (%2 línea)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a quoted field is not closed: from line %1 to the end of the file (%2 lines)</source>
        <translation>un campo entre comillas no está cerrado: desde la línea %1 hasta el final del archivo (%2 líneas)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a quotation mark inside a quoted field must be doubled</source>
        <translation>una comilla dentro de un campo entre comillas debe ir duplicada</translation>
    </message>
    <message>
        <location filename="../table/csv_encoding.cpp" line="+56"/>
        <source>the byte %1 is not UTF-8</source>
        <translation>el byte %1 no es UTF-8</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the character %1 (%2) does not fit the meter&apos;s 8-bit text</source>
        <translation>el carácter %1 (%2) no cabe en el texto de 8 bits del medidor</translation>
    </message>
</context>
<context>
    <name>EditorApplication</name>
    <message>
        <location filename="../app/editor_application.cpp" line="+61"/>
        <source>There was not enough memory to finish the last command.</source>
        <translation>No hubo memoria suficiente para completar la última operación.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>QUILL_TRACE: no serial trace is written: %1.</source>
        <translation>QUILL_TRACE: no se escribe ninguna traza del puerto serie: %1.</translation>
    </message>
    <message>
        <location filename="../app/editor_application.h" line="+14"/>
        <source>Channel list editor</source>
        <translation>Editor de listas de canales</translation>
    </message>
</context>
<context>
    <name>EditorStart</name>
    <message>
        <location filename="../app/main.cpp" line="+60"/>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <location filename="../table/entry_review.cpp" line="+25"/>
        <source>&apos;%1&apos; is no number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a plain whole number</source>
        <translation>«%1» no es un número entero simple</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>symbol rate %1 is above %2</source>
        <translation>la tasa de símbolos %1 supera %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 is above %3</source>
        <translation>%1 %2 supera %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>empty, stored as &apos;%1&apos;</source>
        <translation>vacío, se guarda como «%1»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frequency</source>
        <translation>sin frecuencia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 MHz is below %2</source>
        <translation>%1 MHz está por debajo de %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>longer than %1 characters, cut to &apos;%2&apos;</source>
        <translation>más de %1 caracteres, recortado a «%2»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>position &apos;%1&apos; is above 200.0</source>
        <translation>la posición «%1» supera 200.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>position &apos;%1&apos; is out of range</source>
        <translation>la posición «%1» está fuera de rango</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no polarisation (V, H, R, L, V21, H21, R21, L21)</source>
        <translation>«%1» no es una polarización (V, H, R, L, V21, H21, R21, L21)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; is no FEC rate (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)</source>
        <translation>«%1» no es una tasa FEC (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is neither E nor W</source>
        <translation>«%1» no es ni E ni W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no DiSEqC input (No, 1 to 4)</source>
        <translation>«%1» no es una entrada DiSEqC (No, 1 a 4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not LNB, Off or On</source>
        <translation>«%1» no es LNB, Off ni On</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is no LNB type (0 to %2)</source>
        <translation>«%1» no es un tipo de LNB (0 a %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is neither DVB nor DSS</source>
        <translation>«%1» no es ni DVB ni DSS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is stored as &apos;%2&apos;</source>
        <translation>«%1» se guarda como «%2»</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../app/file_dialogs.h" line="+62"/>
        <source>%1 exists. Replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is the working file, which holds the channel list. Choose another name.</source>
        <translation>Este es el archivo de trabajo, que contiene la lista de canales. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <location filename="../table/file_io.cpp" line="+18"/>
        <source>Not a regular file: it is %1.</source>
        <translation>No es un archivo normal: es %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file is larger than %1, more than any channel list or firmware image can be.</source>
        <translation>El archivo ocupa más de %1, más de lo que puede ocupar cualquier lista de canales o imagen de firmware.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Not enough memory to read the file (%1 bytes).</source>
        <translation>No hay memoria suficiente para leer el archivo (%1 bytes).</translation>
    </message>
    <message>
        <location filename="../table/file_io_texts.h" line="+20"/>
        <source>a FIFO (named pipe)</source>
        <translation>una FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a plain file</source>
        <translation>un tipo especial de archivo</translation>
    </message>
</context>
<context>
    <name>LeftOutReport</name>
    <message>
        <location filename="../app/left_out_report.h" line="+13"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The working file loses them at the next change to the list.</source>
        <translation>El archivo de trabajo las pierde con el próximo cambio en la lista.</translation>
    </message>
</context>
<context>
    <name>LegacyScanTable</name>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="+147"/>
        <source>a line %1 needs a frequency, a polarisation, a symbol rate and a FEC</source>
        <translation>una línea %1 necesita frecuencia, polarización, tasa de símbolos y FEC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a line %1 has %2 values, at most %3</source>
        <translation>una línea %1 tiene %2 valores y admite %3 como máximo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>frequency %1 is no whole number</source>
        <translation>la frecuencia %1 no es un número entero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>polarisation %1 is none of H, V, L, R</source>
        <translation>la polarización %1 no es H, V, L ni R</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>symbol rate %1 is no whole number</source>
        <translation>la tasa de símbolos %1 no es un número entero</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <location filename="../table/list_check.cpp" line="+61"/>
        <source>the line has %1 fields, not %2</source>
        <translation>la línea tiene %1 campos, no %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>code &apos;%1&apos; in the file is not 0 to %2</source>
        <translation>el código «%1» del archivo no está entre 0 y %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a NUL byte in the header; the reader ends the text there</source>
        <translation>un byte NUL en el encabezado; el lector termina el texto ahí</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a NUL byte in the file; the reader ends the text there</source>
        <translation>un byte NUL en el archivo; el lector termina el texto ahí</translation>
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
        <translation>misma frecuencia, polarización y posición que la memoria %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no entry in use</source>
        <translation>ninguna entrada en uso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no &quot;VERSION&quot; header</source>
        <translation>sin encabezado &quot;VERSION&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>binary content (a NUL byte at offset %1)</source>
        <translation>contenido binario (un byte NUL en la posición %1)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1: this is not a channel list</source>
        <translation>%1: no es una lista de canales</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>more than %1 entries; %2 would be left out</source>
        <translation>más de %1 entradas; se omitirían %2</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <location filename="../app/list_document.cpp" line="+19"/>
        <source>The channel list could not be saved to</source>
        <translation>No se pudo guardar la lista de canales en</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing was saved to</source>
        <translation>No se guardó nada en</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list has not been written to the working file %1 yet.</source>
        <translation>La lista aún no se ha escrito en el archivo de trabajo %1.</translation>
    </message>
</context>
<context>
    <name>ListEditCommands</name>
    <message>
        <location filename="../app/list_edit_commands.cpp" line="+20"/>
        <source>Delete %1 entries, Are you sure?</source>
        <translation>¿Eliminar %1 entradas? ¿Está seguro?</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Nothing was pasted: %1.</source>
        <translation>No se pegó nada: %1.</translation>
    </message>
    <message>
        <location filename="../app/list_edit_commands.h" line="+51"/>
        <source>%1 %2 stored as %3 in %4.

OK sets it; Cancel leaves the channel list as it is.</source>
        <translation>%1 %2 se guarda como %3 en %4.

«Aceptar» lo asigna; «Cancelar» deja la lista de canales como está.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <location filename="../table/list_files.cpp" line="+25"/>
        <source>The channel list in %1 is already open in another editor (process %2).</source>
        <translation>La lista de canales de %1 ya está abierta en otro editor (proceso %2).</translation>
    </message>
    <message>
        <location filename="../table/list_lock.cpp" line="+27"/>
        <source>The channel list in %1 is being written by %2 (process %3); try again when it has ended.</source>
        <translation>El programa %2 (proceso %3) está escribiendo la lista de canales de %1; vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The channel list in %1 cannot be locked against a second editor: %2: %3.</source>
        <translation>La lista de canales de %1 no se puede bloquear frente a un segundo editor: %2: %3.</translation>
    </message>
    <message>
        <location filename="../table/list_lock_posix.cpp" line="+39"/>
        <source>it holds %1 bytes, more than a lock file ever does</source>
        <translation>ocupa %1 bytes, más de lo que ocupa cualquier archivo de bloqueo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a folder, not a lock file</source>
        <translation>es una carpeta, no un archivo de bloqueo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a symbolic link, not a lock file</source>
        <translation>es un enlace simbólico, no un archivo de bloqueo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a FIFO (named pipe), not a lock file</source>
        <translation>es una FIFO (tubería con nombre), no un archivo de bloqueo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a character device, not a lock file</source>
        <translation>es un dispositivo de caracteres, no un archivo de bloqueo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a block device, not a lock file</source>
        <translation>es un dispositivo de bloques, no un archivo de bloqueo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a socket, not a lock file</source>
        <translation>es un socket, no un archivo de bloqueo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a plain file, not a lock file</source>
        <translation>es un tipo especial de archivo, no un archivo de bloqueo</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>it keeps being replaced</source>
        <translation>se sustituye una y otra vez</translation>
    </message>
</context>
<context>
    <name>ListReader</name>
    <message>
        <location filename="../table/list_reader.cpp" line="+92"/>
        <source>Only the first %1 entries were loaded; %2 more were left out.</source>
        <translation>Solo se cargaron las primeras %1 entradas; se omitió el resto (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line %1, memory %2: &quot;%3&quot;</source>
        <translation>línea %1, memoria %2: «%3»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>and %1 more: lines %2 to %3, memories %4 to %5</source>
        <translation>y %1 más: líneas %2 a %3, memorias %4 a %5</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../app/message_box.cpp" line="+105"/>
        <source>ERROR</source>
        <translation>ERROR</translation>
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
        <translation>Enviar de todos modos</translation>
    </message>
</context>
<context>
    <name>MeterOperations</name>
    <message>
        <location filename="../link/channel_upload.cpp" line="+41"/>
        <location filename="../link/slave_firmware_update.cpp" line="+177"/>
        <source>Restarting instrument.</source>
        <translation>Reiniciando el medidor.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>after the channel list was sent (the end of its transfer was not acknowledged, so the meter may have stored it); sync and the restart were sent without waiting for answers.</source>
        <translation>después de enviar la lista de canales (no se confirmó el final de su transferencia, así que puede que el medidor la haya guardado); la orden «sync» y el reinicio se enviaron sin esperar respuesta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>after the channel list was stored, without the favourites list; sync and the restart were sent without waiting for answers.</source>
        <translation>después de guardarse la lista de canales, sin la lista de favoritos; la orden «sync» y el reinicio se enviaron sin esperar respuesta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list and the favourites list were stored; sync and the restart were sent without waiting for answers.</source>
        <translation>después de guardarse la lista de canales y la lista de favoritos; la orden «sync» y el reinicio se enviaron sin esperar respuesta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>after the restart was sent; the channel list was stored.</source>
        <translation>después de enviar el reinicio; la lista de canales quedó guardada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>after the restart was sent; the meter may have stored the channel list.</source>
        <translation>después de enviar el reinicio; puede que el medidor haya guardado la lista de canales.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>after the restart was sent; the meter keeps its old list.</source>
        <translation>después de enviar el reinicio; el medidor conserva su lista anterior.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list was sent; the end of its transfer was not acknowledged, so the meter may have stored it, and it was not restarted.</source>
        <translation>después de enviar la lista de canales; no se confirmó el final de su transferencia, así que puede que el medidor la haya guardado, y no se reinició.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>before the channel list was stored; the meter keeps its old list and was not restarted.</source>
        <translation>antes de guardarse la lista de canales; el medidor conserva su lista anterior y no se reinició.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>after the channel list was stored; the favourites list and the restart were not sent.</source>
        <translation>después de guardarse la lista de canales; no se enviaron ni la lista de favoritos ni el reinicio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>after the channel list and the favourites list were stored; the restart was not sent.</source>
        <translation>después de guardarse la lista de canales y la lista de favoritos; no se envió el reinicio.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The meter on %1 stopped answering</source>
        <translation>El medidor en %1 dejó de responder</translation>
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
        <translation>el medidor se reinicia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the meter did not greet after its restart.</source>
        <translation>el medidor no envió su saludo tras reiniciarse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Channel list sent to the meter on %1 (%2), but the meter did not acknowledge the end of the favourites list (it may have stored it); %3</source>
        <translation>Lista de canales enviada al medidor en %1 (%2), pero el medidor no confirmó el final de la lista de favoritos (puede que la haya guardado); %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel list sent to the meter on %1 (%2), but the meter did not take the favourites list; %3</source>
        <translation>Lista de canales enviada al medidor en %1 (%2), pero el medidor no aceptó la lista de favoritos; %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel list sent to the meter on %1 (%2); %3</source>
        <translation>Lista de canales enviada al medidor en %1 (%2); %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The meter on %1 did not acknowledge the end of the channel list, so it may have stored it; no favourites were sent, and %2</source>
        <translation>El medidor en %1 no confirmó el final de la lista de canales, así que puede que la haya guardado; no se enviaron favoritos y %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The meter on %1 refused the channel list and keeps its old list; no favourites were sent, and %2</source>
        <translation>El medidor en %1 rechazó la lista de canales y conserva su lista anterior; no se enviaron favoritos y %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The channel list was not sent (%1); the meter on %2 keeps its old list; no favourites were sent, and %3</source>
        <translation>La lista de canales no se envió (%1); el medidor en %2 conserva su lista anterior; no se enviaron favoritos y %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../link/meter_operation.cpp" line="-104"/>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the comport that the<byte value="xd"/>
Instrument is connected to...</source>
        <translation>Seleccione el puerto serie al que<byte value="xd"/>
está conectado el medidor...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot write %1: %2; nothing was sent to the meter on %3.</source>
        <translation>No se puede escribir %1: %2; no se envió nada al medidor en %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No answer from the meter on %1; nothing was sent, and it keeps its old list.</source>
        <translation>El medidor en %1 no responde; no se envió nada y conserva su lista anterior.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending channel list.</source>
        <translation>Enviando la lista de canales.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update favourites.</source>
        <translation>Actualizando los favoritos.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <location filename="../link/main_firmware_update.cpp" line="+22"/>
        <source>1. Remove one battery from velmora quill.
2. Connect the charger when when you have closed this window.

This operation will take %1. 
Please don&apos;t use the computer when this is in progress.

%2</source>
        <translation>1. Retire una batería del Velmora Quill.
2. Conecte el cargador cuando haya cerrado esta ventana.

Esta operación tardará %1. 
No use el ordenador mientras esté en curso.

%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connect or reconnect charger to Velmora Quill...</source>
        <translation>Conecte o vuelva a conectar el cargador al Velmora Quill...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flashing the new firmware...</source>
        <translation>Grabando el nuevo firmware...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update main firmware</source>
        <translation>Actualizar firmware principal</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Main firmware sent to the meter on %1 (%2 bytes); the meter runs the new firmware.</source>
        <translation>Firmware principal enviado al medidor en %1 (%2 bytes); el medidor funciona con el nuevo firmware.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The main firmware update on %1 failed</source>
        <translation>Falló la actualización del firmware principal en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 before the image was sent; nothing was sent to the meter.</source>
        <translation>%1 antes de enviar la imagen; no se envió nada al medidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 after %2 of %3 bytes; the meter has an incomplete image: run the update again.</source>
        <translation>%1 tras %2 de %3 bytes; el medidor tiene una imagen incompleta: vuelva a realizar la actualización.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 after the whole image was sent; the meter did not say that it runs the new firmware.</source>
        <translation>%1 después de enviar la imagen completa; el medidor no indicó que funcione con el nuevo firmware.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The instrument&apos;s loader did not answer within %1.</source>
        <translation>El cargador del medidor no respondió en %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open main firmware.</source>
        <translation>Abrir firmware principal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Firmware (*.bin)|*.BIN</source>
        <translation>Firmware principal (*.bin)|*.BIN</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Sending master firmware. %1 bytes left.</source>
        <translation>Enviando el firmware principal. Bytes restantes: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Transmission failed.

Have you removed a battery?</source>
        <translation>La transmisión ha fallado.

¿Ha quitado una batería?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Can&apos;t read the firmware file &apos;%1&apos;.</source>
        <translation>No se puede leer el archivo de firmware «%1».</translation>
    </message>
    <message>
        <location filename="../link/meter_operation.cpp" line="+41"/>
        <source>No contact with instrument.</source>
        <translation>No hay contacto con el medidor.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Likely causes: the meter is switched off, it is connected to another port than %1, or its cable is loose or broken.</source>
        <translation>Causas probables: el medidor está apagado, está conectado a un puerto distinto de %1, o su cable está suelto o roto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Likely causes: the meter is switched off, it is connected to another port than %1 (%2), or its cable is loose or broken.</source>
        <translation>Causas probables: el medidor está apagado, está conectado a un puerto distinto de %1 (%2), o su cable está suelto o roto.</translation>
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
        <translation>Cancelado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lost the connection to the meter on %1</source>
        <translation>Se perdió la conexión con el medidor en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too much data came at once from the meter on %1</source>
        <translation>Llegaron demasiados datos a la vez del medidor en %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 entry</source>
        <translation>%1 entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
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
        <translation>1. Retire una batería del Velmora Quill.
2. Conecte el cargador.
3. Espere hasta que el medidor se haya iniciado.
4. Después pulse Aceptar.

Esta operación tardará menos de %1. 
No use el ordenador mientras esté en curso.

%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please check the result.<byte value="xd"/>
Disregard the warnings.<byte value="xd"/>
Check the last row, it should state:<byte value="xd"/>
WRITE OK  at XX:XX,   time:X.XXX sec</source>
        <translation>Compruebe el resultado.<byte value="xd"/>
No haga caso de las advertencias.<byte value="xd"/>
Revise la última línea; debe decir:<byte value="xd"/>
WRITE OK  at XX:XX,   time:X.XXX sec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please remove power from instrument, wait a few seconds<byte value="xd"/>
and then insert it again to restart.</source>
        <translation>Desconecte la alimentación del medidor, espere unos segundos<byte value="xd"/>
y vuelva a conectarla para reiniciarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for the programmer to release the port...</source>
        <translation>Esperando a que el programador libere el puerto...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed starting external programmer.</source>
        <translation>No se pudo iniciar el programador externo.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Slave firmware update on %1 finished; the meter restarts once its power is restored.</source>
        <translation>Actualización del firmware esclavo en %1 terminada; el medidor se reinicia cuando se restablezca su alimentación.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The slave firmware update on %1 failed</source>
        <translation>Falló la actualización del firmware esclavo en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; the meter was not changed.</source>
        <translation>%1; el medidor no se modificó.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 after the meter&apos;s line was passed through to the slave&apos;s bootloader; restart the meter by removing its power.</source>
        <translation>%1 después de conectar la línea del medidor con el cargador de arranque del esclavo; reinicie el medidor desconectando su alimentación.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update slave firmware</source>
        <translation>Actualizar firmware esclavo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The programmer did not release the port &apos;%1&apos; within %2.</source>
        <translation>El programador no liberó el puerto «%1» en %2.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open slave firmware.</source>
        <translation>Abrir firmware esclavo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Firmware (*.hex)|*.HEX</source>
        <translation>Firmware esclavo (*.hex)|*.HEX</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Can&apos;t write the settings file &apos;%1&apos;: %2.</source>
        <translation>No se puede escribir el archivo de ajustes «%1»: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Starting external programmer.</source>
        <translation>Iniciando el programador externo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restart</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <location filename="../link/channel_upload.h" line="+15"/>
        <source>Send channel list</source>
        <translation>Enviar lista de canales</translation>
    </message>
    <message>
        <location filename="../link/firmware_image_choice.cpp" line="+18"/>
        <source>Select file to program...</source>
        <translation>Seleccione el archivo que desea grabar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../link/meter_operation.cpp" line="+21"/>
        <source>INFO</source>
        <translation>INFORMACIÓN</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Image: %1 (%2 bytes), on %3 (%4).</source>
        <translation>Imagen: %1 (%2 bytes), en el puerto %3 (%4).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1 (%2 bytes), on %3.</source>
        <translation>Imagen: %1 (%2 bytes), en el puerto %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1, on %2 (%3).</source>
        <translation>Imagen: %1, en el puerto %2 (%3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image: %1, on %2.</source>
        <translation>Imagen: %1, en el puerto %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t open the firmware file &apos;%1&apos;: %2.</source>
        <translation>No se puede abrir el archivo de firmware «%1»: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The firmware file &apos;%1&apos; is empty. Nothing was sent to the instrument.</source>
        <translation>El archivo de firmware «%1» está vacío. No se ha enviado nada al medidor.</translation>
    </message>
    <message>
        <location filename="../link/link_ui.cpp" line="+23"/>
        <source>%1 of %2 bytes (%3%), about %4 left</source>
        <translation>%1 de %2 bytes (%3%), quedan aprox. %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 bytes (%3%)</source>
        <translation>%1 de %2 bytes (%3%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 of %3 bytes (%4%), about %5 left</source>
        <translation>%1 %2 de %3 bytes (%4%), quedan aprox. %5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 of %3 bytes (%4%)</source>
        <translation>%1 %2 de %3 bytes (%4%)</translation>
    </message>
    <message>
        <location filename="../link/meter_operation.h" line="+38"/>
        <source>Contacting Instrument.</source>
        <translation>Contactando con el medidor.</translation>
    </message>
    <message>
        <location filename="../link/duration_text.cpp" line="+12"/>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1-%2 minutes</source>
        <translation>%1-%2 minutos</translation>
    </message>
    <message>
        <location filename="../link/programmer_process_posix.cpp" line="+63"/>
        <source>The outside programmer &apos;%1&apos; was not found on PATH.</source>
        <translation>No se encontró el programador externo «%1» en el PATH.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The outside programmer &apos;%1&apos; was not found.</source>
        <translation>No se encontró el programador externo «%1».</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <location filename="../app/send_check.cpp" line="+21"/>
        <source>the working file %1 cannot be read (%2), so no channel list would be sent</source>
        <translation>no se puede leer el archivo de trabajo %1 (%2), así que no se enviaría ninguna lista de canales</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked before sending, the channel list has 1 finding. The meter may not take it as intended.</source>
        <translation>Revisada antes del envío, la lista de canales tiene 1 problema. Puede que el medidor no la acepte como se espera.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checked before sending, the channel list has %1 findings. The meter may not take it as intended.</source>
        <translation>Revisada antes del envío, la lista de canales tiene %1 problemas. Puede que el medidor no la acepte como se espera.</translation>
    </message>
    <message>
        <location filename="../app/send_check.h" line="+20"/>
        <source>Channel list check</source>
        <translation>Comprobación de la lista de canales</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <location filename="../link/serial_link.cpp" line="+45"/>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.</source>
        <translation>ERROR, no se puede usar el puerto &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.
%2</source>
        <translation>ERROR, no se puede usar el puerto &apos;%1&apos;.
%2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ERROR, Can&apos;t get commport state.</source>
        <translation>ERROR, no se puede leer el estado del puerto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ERROR, Can&apos;t set commport state.</source>
        <translation>ERROR, no se puede ajustar el estado del puerto.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>ERROR, No commport.</source>
        <translation>ERROR, no hay puerto.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Too much data arrived at once on &apos;%1&apos; (%2 bytes); the port was closed.</source>
        <translation>Llegaron demasiados datos a la vez por «%1» (%2 bytes); se cerró el puerto.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Lost the connection on &apos;%1&apos;: %2.</source>
        <translation>Se perdió la conexión por «%1»: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ERROR, %1</source>
        <translation>ERROR, %1</translation>
    </message>
    <message>
        <location filename="../link/serial_port_texts.cpp" line="+12"/>
        <source>reading the settings of %1 failed (%2)</source>
        <translation>falló la lectura de los ajustes de %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>setting up %1 failed (%2)</source>
        <translation>falló la configuración de %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reading %1 failed (%2)</source>
        <translation>falló la lectura de %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing to %1 failed (%2)</source>
        <translation>falló la escritura en %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>waiting to write to %1 failed (%2)</source>
        <translation>falló la espera para escribir en %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>waiting for %1 to send failed (%2)</source>
        <translation>falló la espera a que %1 terminara de enviar (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no device %1.</source>
        <translation>No existe el dispositivo %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program.</source>
        <translation>%1 está en uso por otro programa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is in use by another program (%2).</source>
        <translation>%1 está en uso por otro programa (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Permission denied on %1: join the group &apos;%2&apos; and log in again.</source>
        <translation>Permiso denegado en %1: únase al grupo «%2» y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a serial device</source>
        <translation>%1 no es un dispositivo serie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not open</source>
        <translation>%1 no está abierto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not open (%2)</source>
        <translation>%1 no está abierto (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>writing to %1 made no progress for %2 seconds</source>
        <translation>la escritura en %1 no avanzó durante %2 segundos</translation>
    </message>
    <message>
        <location filename="../link/port_choices.cpp" line="+197"/>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the settings file %1 is not read (%2); COM1 to COM%3 open their default devices</source>
        <translation>el archivo de configuración %1 no se lee (%2); los puertos COM1 a COM%3 abren sus dispositivos predeterminados</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in the settings file %1, %2 is not a device path; %3 opens its default device</source>
        <translation>en el archivo de configuración %1, %2 no es una ruta de dispositivo; %3 abre su dispositivo predeterminado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in the settings file %1, %2 are not device paths; %3 open their default devices</source>
        <translation>en el archivo de configuración %1, %2 no son rutas de dispositivo; %3 abren sus dispositivos predeterminados</translation>
    </message>
    <message>
        <location filename="../link/port_holders.cpp" line="+188"/>
        <source>process %1, lock file %2</source>
        <translation>proceso %1, archivo de bloqueo %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lock file %1</source>
        <translation>archivo de bloqueo %1</translation>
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
        <translation>el archivo de configuración %1 no se escribe (%2); las elecciones valen hasta que se cierre el editor</translation>
    </message>
    <message>
        <location filename="../app/port_settings.h" line="+22"/>
        <source>the settings file %1 could not be written, so the choices were not saved; they hold until the editor ends</source>
        <translation>no se pudo escribir el archivo de configuración %1, así que las elecciones no se guardaron; valen hasta que se cierre el editor</translation>
    </message>
    <message>
        <location filename="../app/serial_ports_dialog.cpp" line="+32"/>
        <source>is not a device path (it must start with /)</source>
        <translation>no es una ruta de dispositivo (debe empezar por /)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is not a serial device</source>
        <translation>no es un dispositivo serie</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../app/meter_actions.cpp" line="+46"/>
        <source>&amp;Send channel list to instrument</source>
        <translation>E&amp;nviar lista de canales al medidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On COM&amp;%1</source>
        <translation>En COM&amp;%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Update Main Firmware</source>
        <translation>&amp;Actualizar firmware principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>On COM%1</source>
        <translation>En COM%1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Updat&amp;e Slave Firmware</source>
        <translation>Actualizar firmware e&amp;sclavo</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Serial ports…</source>
        <translation>Puertos serie…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <location filename="../app/Unit1.cpp" line="+44"/>
        <source>Satellite list (*.lst)|*.LST</source>
        <translation>Lista de satélites (*.lst)|*.LST</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open satellite list.</source>
        <translation>Abrir lista de satélites.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save satellite list.</source>
        <translation>Guardar lista de satélites.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save satellite list as text file.</source>
        <translation>Guardar lista de satélites como archivo de texto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text file (*.txt)|*.TXT</source>
        <translation>Archivo de texto (*.txt)|*.TXT</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>&amp;Channel list</source>
        <translation>&amp;Lista de canales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save as</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print to file</source>
        <translation>&amp;Imprimir en archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import CSV…</source>
        <translation>I&amp;mportar CSV…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add transponders…</source>
        <translation>Añadir &amp;transpondedores…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Entry</source>
        <translation>&amp;Entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xit</source>
        <translation>Sal&amp;ir</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+83"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The folder this program was started in no longer exists, so there is no place for the working file %1.
Start the program again from an existing folder.</source>
        <translation>La carpeta desde la que se inició este programa ya no existe, así que no hay dónde guardar el archivo de trabajo %1.
Vuelva a iniciar el programa desde una carpeta existente.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Not written to %1</source>
        <translation>Sin escribir en %1</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The text file could not be written to</source>
        <translation>No se pudo escribir el archivo de texto</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 transponder</source>
        <translation>%1 transpondedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 transponders</source>
        <translation>%1 transpondedores</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete entry, Are you sure?</source>
        <translation>¿Eliminar la entrada? ¿Está seguro?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Mov&amp;e up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move to memory…</source>
        <translation>&amp;Mover a la memoria…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ort…</source>
        <translation>&amp;Ordenar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set for se&amp;lected…</source>
        <translation>Asi&amp;gnar a la selección…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find…</source>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find &amp;next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find pre&amp;vious</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <location filename="../app/Unit1.h" line="+45"/>
        <source>Channel list editor for Velmora Quill.   </source>
        <translation>Editor de listas de canales para Velmora Quill.   </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The grid holds changes that are not in the working file. Write them first?</source>
        <translation>La cuadrícula tiene cambios que no están en el archivo de trabajo. ¿Desea escribirlos primero?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is no channel list (%2). Open it anyway?</source>
        <translation>%1 no es una lista de canales (%2). ¿Desea abrirlo de todos modos?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another program changed the working file %1 since the editor last read or wrote it.

Reload: the grid shows the list in the file; Undo brings the grid&apos;s list back.
Overwrite: the file gets the grid&apos;s list.
Cancel: nothing is written or sent.</source>
        <translation>Otro programa modificó el archivo de trabajo %1 desde la última vez que el editor lo leyó o escribió.

Recargar: la cuadrícula muestra la lista del archivo; «Deshacer» recupera la lista de la cuadrícula.
Sobrescribir: el archivo recibe la lista de la cuadrícula.
Cancelar: no se escribe ni se envía nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opened %1: %2</source>
        <translation>Abierto %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved %2 as %1</source>
        <translation>Guardado como %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed %2 to %1</source>
        <translation>Impreso en %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported %2 to %1</source>
        <translation>Exportado a %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported %2 from %1</source>
        <translation>Importado de %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Added %1</source>
        <translation>Añadidos: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (changed since saved)</source>
        <translation>%1 (cambiado desde que se guardó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel list could not be opened from</source>
        <translation>No se pudo abrir la lista de canales desde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An entry inserted here pushes memory %1 (&quot;%2&quot;, %3 MHz) off the end of the list, and it is lost.

Insert anyway?</source>
        <translation>Una entrada insertada aquí desplaza la memoria %1 («%2», %3 MHz) fuera del final de la lista, y esta se pierde.

¿Desea insertarla de todos modos?</translation>
    </message>
    <message>
        <location filename="../dialog/window_text.h" line="+11"/>
        <source>Channel list editor for Velmora Quill.           </source>
        <translation>Editor de listas de canales para Velmora Quill.           </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../dialog/Unit2.cpp" line="+111"/>
        <source>File description</source>
        <translation>Descripción del archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Freq (MHz)</source>
        <translation>Frec (MHz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Posición</translation>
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
        <translation>Tipo de LNB</translation>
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
        <translation>Aceptar</translation>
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
        <translation>la lista está llena</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>refused: %1</source>
        <translation>rechazado: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>added as memory %1</source>
        <translation>añadido como memoria %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: memory %1 holds it</source>
        <translation>no añadido: ya está en la memoria %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: the same transponder as %1</source>
        <translation>no añadido: el mismo transpondedor que %1</translation>
    </message>
    <message>
        <location filename="../app/transponder_dialog.cpp" line="+278"/>
        <source>it holds no satellite (&lt;sat&gt;)</source>
        <translation>no contiene ningún satélite (&lt;sat&gt;)</translation>
    </message>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="-86"/>
        <source>line %1: %2 is no section header ([NAME])</source>
        <translation>línea %1: %2 no es un encabezado de sección ([NOMBRE])</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is no transponder</source>
        <translation>%1 no es un transpondedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stands outside a [section]</source>
        <translation>%1 no está dentro de ninguna [sección]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: %2 is no KEY = VALUE line</source>
        <translation>línea %1: %2 no es una línea CLAVE = VALOR</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: unknown key %2</source>
        <translation>línea %1: clave desconocida %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: %2 has no value</source>
        <translation>línea %1: %2 no tiene valor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: %2 is given twice</source>
        <translation>línea %1: %2 aparece dos veces</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_pugixml.cpp" line="+36"/>
        <source>frequency %1 is no whole number</source>
        <translation>frequency %1 no es un número entero</translation>
    </message>
    <message>
        <location filename="../transponders/dvbv5_table.cpp" line="+68"/>
        <source>no DELIVERY_SYSTEM</source>
        <translation>falta la clave DELIVERY_SYSTEM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no FREQUENCY</source>
        <translation>falta la clave FREQUENCY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no POLARIZATION</source>
        <translation>falta la clave POLARIZATION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no SYMBOL_RATE</source>
        <translation>falta la clave SYMBOL_RATE</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DELIVERY_SYSTEM %1 is neither DVBS nor DVBS2</source>
        <translation>DELIVERY_SYSTEM %1 no es ni DVBS ni DVBS2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FREQUENCY %1 is no whole number</source>
        <translation>FREQUENCY %1 no es un número entero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SYMBOL_RATE %1 is no whole number</source>
        <translation>SYMBOL_RATE %1 no es un número entero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>POLARIZATION %1 is none of HORIZONTAL, VERTICAL, LEFT, RIGHT</source>
        <translation>POLARIZATION %1 no es HORIZONTAL, VERTICAL, LEFT ni RIGHT</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_pugixml.cpp" line="+2"/>
        <source>symbol_rate %1 is no whole number</source>
        <translation>symbol_rate %1 no es un número entero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>polarization %1 is no whole number</source>
        <translation>polarization %1 no es un número entero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>polarization %1 is no polarisation code (0 H, 1 V, 2 L, 3 R)</source>
        <translation>polarization %1 no es un código de polarización (0 H, 1 V, 2 L, 3 R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fec_inner %1 is no whole number</source>
        <translation>fec_inner %1 no es un número entero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fec_inner %1 is no FEC code (0 to 10, or 15 for none)</source>
        <translation>fec_inner %1 no es un código FEC (0 a 10, o 15 si no hay ninguno)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>system %1 is no whole number</source>
        <translation>system %1 no es un número entero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>system %1 is no system code (0 DVB-S, 1 DVB-S2)</source>
        <translation>system %1 no es un código de sistema (0 DVB-S, 1 DVB-S2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tsid %1 is no whole number</source>
        <translation>tsid %1 no es un número entero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>onid %1 is no whole number</source>
        <translation>onid %1 no es un número entero</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>the position of its &lt;sat&gt; (%1) is no position</source>
        <translation>la posición de su &lt;sat&gt; (%1) no es una posición válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frequency</source>
        <translation>falta el atributo frequency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no symbol_rate</source>
        <translation>falta el atributo symbol_rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no polarization</source>
        <translation>falta el atributo polarization</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>more than %1 XML tags, far more than any satellites.xml holds</source>
        <translation>más de %1 etiquetas XML, muchas más de las que tiene cualquier satellites.xml</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>broken XML: a NUL byte</source>
        <translation>XML dañado: un byte NUL</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>broken XML: %1</source>
        <translation>XML dañado: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no &lt;satellites&gt; element</source>
        <translation>falta el elemento &lt;satellites&gt;</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_shared.cpp" line="+61"/>
        <source>broken UTF-16 text (a lone surrogate at byte %1)</source>
        <translation>texto UTF-16 dañado (un sustituto suelto en el byte %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>broken UTF-16 text (an odd number of bytes)</source>
        <translation>texto UTF-16 dañado (un número impar de bytes)</translation>
    </message>
    <message>
        <location filename="../transponders/satellites_xml_unsupported.cpp" line="+10"/>
        <source>satellites.xml files are not supported in this build (it has no XML library); dvbv5 and legacy scan tables are</source>
        <translation>esta compilación no admite archivos satellites.xml (no incluye ninguna biblioteca XML); sí admite tablas de escaneo dvbv5 y del formato antiguo</translation>
    </message>
    <message>
        <location filename="../transponders/transponder.cpp" line="+14"/>
        <source>DVB-S2: the meter&apos;s list holds DVB and DSS only</source>
        <translation>DVB-S2: la lista del medidor solo admite DVB y DSS</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>FEC %1: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only</source>
        <translation>FEC %1: la lista solo admite 1/2, 2/3, 3/4, 5/6, 6/7 y 7/8</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FEC &apos;%1&apos; is no FEC rate</source>
        <translation>FEC «%1» no es una tasa FEC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frequency %1 MHz (%2 kHz) is below %3 MHz</source>
        <translation>la frecuencia %1 MHz (%2 kHz) está por debajo de %3 MHz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>frequency %1 MHz (%2 kHz) is above %3 MHz</source>
        <translation>la frecuencia %1 MHz (%2 kHz) supera %3 MHz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>symbol rate %1 ksymbols/s (%2 symbols/s) is above %3</source>
        <translation>la tasa de símbolos %1 ksímbolos/s (%2 símbolos/s) supera %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>symbol rate %1 ksymbols/s (%2 symbols/s) is no rate</source>
        <translation>la tasa de símbolos %1 ksímbolos/s (%2 símbolos/s) no es una tasa válida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no polarisation</source>
        <translation>sin polarización</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSID %1 is outside 0 to 65535</source>
        <translation>TSID %1 está fuera del rango de 0 a 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ONID %1 is outside 0 to 65535</source>
        <translation>ONID %1 está fuera del rango de 0 a 65535</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file holds more than %1 transponders; the rest is not read</source>
        <translation>el archivo contiene más de %1 transpondedores; el resto no se lee</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the tables hold more than %1 transponders together; the rest is not read</source>
        <translation>las tablas contienen en total más de %1 transpondedores; el resto no se lee</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 MHz is in neither C band (3400 to 4200 MHz) nor Ku band (10700 to 12750 MHz): no LNB type is taken for it unless one is chosen</source>
        <translation>%1 MHz no está ni en la banda C (3400 a 4200 MHz) ni en la banda Ku (10700 a 12750 MHz): no se le asigna ningún tipo de LNB salvo que se elija uno</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no FEC given, taken as %1</source>
        <translation>sin FEC indicado, se toma %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FEC AUTO, taken as %1</source>
        <translation>FEC AUTO, se toma %1</translation>
    </message>
    <message>
        <location filename="../transponders/transponder_source.cpp" line="+66"/>
        <source>%1: the same file as %2; read once</source>
        <translation>%1: el mismo archivo que %2; se lee una sola vez</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the scan tables in %1 cannot be read (%2); the Debian package %3 installs them</source>
        <translation>no se pueden leer las tablas de escaneo de %1 (%2); las instala el paquete de Debian %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no &lt;sat&gt; at %1</source>
        <translation>no hay ningún &lt;sat&gt; en %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a table for %1, not %2</source>
        <translation>una tabla para %1, no para %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its name ends in no orbital position (such as 19.2E); name the position</source>
        <translation>su nombre no termina en una posición orbital (como 19.2E); indique la posición</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>no scan table for %1 in %2</source>
        <translation>no hay ninguna tabla de escaneo para %1 en %2</translation>
    </message>
</context>
<context>
    <name>quill::app::ChannelGridView</name>
    <message>
        <location filename="../app/channel_grid_view.cpp" line="+14"/>
        <source>Channel list</source>
        <translation>Lista de canales</translation>
    </message>
</context>
<context>
    <name>quill::app::ChannelTableModel</name>
    <message>
        <location filename="../app/channel_table_model.cpp" line="+39"/>
        <source>%1: empty</source>
        <translation>%1: en blanco</translation>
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
        <translation>Buscar:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name or Freq</source>
        <translation>Nombre o frecuencia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>quill::app::MeterActions</name>
    <message>
        <location filename="../app/meter_actions.h" line="+53"/>
        <source>An upload is running on %1. Cancel it and exit?</source>
        <translation>Hay un envío en curso en %1. ¿Desea cancelarlo y salir?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A main firmware update is running on %1. Stopping it now can leave the meter without working firmware until the update is run again. Cancel it and exit?</source>
        <translation>Hay una actualización del firmware principal en curso en %1. Si se detiene ahora, el medidor puede quedarse sin un firmware que funcione hasta que se vuelva a realizar la actualización. ¿Desea cancelarla y salir?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A slave firmware update is running on %1. Stopping it now can leave the meter waiting for the programmer until its power is removed. Cancel it and exit?</source>
        <translation>Hay una actualización del firmware esclavo en curso en %1. Si se detiene ahora, el medidor puede quedarse esperando al programador hasta que se desconecte su alimentación. ¿Desea cancelarla y salir?</translation>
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
        <translation>Mover a la memoria</translation>
    </message>
</context>
<context>
    <name>quill::app::SerialPortsDialog</name>
    <message>
        <location filename="../app/serial_ports_dialog.cpp" line="+9"/>
        <source>Serial ports</source>
        <translation>Puertos serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial devices present:</source>
        <translation>Dispositivos serie presentes:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 (set by QUILL_COM%2)</source>
        <translation>%1 (fijado por QUILL_COM%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default (%1)</source>
        <translation>Predeterminado (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (not present)</source>
        <translation>%1 (no presente)</translation>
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
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;E/W:</source>
        <translation>&amp;E/W:</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="+28"/>
        <source>Set for selected</source>
        <translation>Asignar a la selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected entry in use gets this value.</source>
        <translation>La entrada seleccionada en uso recibe este valor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 selected entries in use get this value.</source>
        <translation>Las %1 entradas seleccionadas en uso reciben este valor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a number, such as %1.</source>
        <translation>Escriba un número, por ejemplo %1.</translation>
    </message>
</context>
<context>
    <name>quill::app::SortDialog</name>
    <message>
        <location filename="../app/list_edit_dialogs.cpp" line="-40"/>
        <source>&amp;By:</source>
        <translation>&amp;Por:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Descending</source>
        <translation>&amp;Descendente</translation>
    </message>
    <message>
        <location filename="../app/list_edit_dialogs.h" line="-24"/>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every entry in use takes its place in the new order.</source>
        <translation>Cada entrada en uso ocupa su lugar en el nuevo orden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 selected entries take the memories they hold in the new order.</source>
        <translation>Las %1 entradas seleccionadas ocupan en el nuevo orden las mismas memorias que ya tienen.</translation>
    </message>
</context>
<context>
    <name>quill::app::TransponderDialog</name>
    <message>
        <location filename="../app/transponder_dialog.cpp" line="-240"/>
        <source>Add transponders from a scan table or satellites.xml.</source>
        <translation>Añadir transpondedores desde una tabla de escaneo o un satellites.xml.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan tables and satellites.xml|*|XML files|*.xml</source>
        <translation>Tablas de escaneo y satellites.xml|*|Archivos XML|*.xml</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+163"/>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Install them with “apt install %1”, or read a scan table or a satellites.xml of your own with “From file…”.</source>
        <translation>Instálelas con «apt install %1», o lea una tabla de escaneo o un satellites.xml propio con «Desde archivo…».</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Satellites of the installed scan tables (%1); Ctrl or Shift picks several:</source>
        <translation>Satélites de las tablas de escaneo instaladas (%1); con Ctrl o Mayús se eligen varios:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transponders</source>
        <translation>Transpondedores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Usable</source>
        <translation>Utilizables</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Satellites of the installed scan tables</source>
        <translation>Satélites de las tablas de escaneo instaladas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From &amp;file…</source>
        <translation>Desde &amp;archivo…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose one satellite of the file</source>
        <translation>Elija un satélite del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellite of the file</source>
        <translation>Satélite del archivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its position, such as 19.2E</source>
        <translation>Su posición, p. ej. 19.2E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position of the file&apos;s satellite</source>
        <translation>Posición del satélite del archivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>By band: Universal, or 5.15 C in C band</source>
        <translation>Según la banda: Universal, o 5.15 C en banda C</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LNB type</source>
        <translation>Tipo de LNB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DiSEqC input</source>
        <translation>Entrada DiSEqC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>22 kHz</source>
        <translation>Tono de 22 kHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FEC for “AUTO”</source>
        <translation>FEC para «AUTO»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For all of them</source>
        <translation>Para todos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Transponders to add</source>
        <translation>Transpondedores por añadir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 holds no scan table whose name ends in an orbital position (such as Astra-19.2E).</source>
        <translation>%1 no contiene ninguna tabla de escaneo cuyo nombre termine en una posición orbital (como Astra-19.2E).</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+147"/>
        <source>Left out: %1</source>
        <translation>Omitido: %1</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The transponders could not be read from</source>
        <translation>No se pudieron leer los transpondedores de</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No transponders could be read from</source>
        <translation>No se pudo leer ningún transpondedor de</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no position</source>
        <translation>sin posición</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>left out</source>
        <translation>omitido</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose one satellite of the file.</source>
        <translation>Elija un satélite del archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file&apos;s name ends in no orbital position: type the satellite&apos;s position, such as 19.2E.</source>
        <translation>El nombre del archivo no termina en una posición orbital: escriba la posición del satélite, por ejemplo 19.2E.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick a satellite, or a file with “From file…”.</source>
        <translation>Elija un satélite, o un archivo con «Desde archivo…».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No transponders.</source>
        <translation>No hay transpondedores.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to add</source>
        <translation>%1 por añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to add as memory %2</source>
        <translation>%1 por añadir como memoria %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to add as memories %2 to %3</source>
        <translation>%1 por añadir como memorias %2 a %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 already in the list</source>
        <translation>, %1 ya en la lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 refused (%2 of them: %3)</source>
        <translation>, %1 rechazados (%2 de ellos: %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 refused</source>
        <translation>, %1 rechazados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 left out</source>
        <translation>, %1 omitidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../app/transponder_dialog.h" line="+33"/>
        <source>Add transponders</source>
        <translation>Añadir transpondedores</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>repeated in the tables</source>
        <translation>repetidos en las tablas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeated in the file</source>
        <translation>repetidos en el archivo</translation>
    </message>
</context>
</TS>
