<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BrowserLauncher</name>
    <message>
        <source>The browser window cannot be opened: %1</source>
        <translation>No se puede abrir la ventana del navegador: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Drill Spanish and English vocabulary with quizzes.</source>
        <translation>Practique vocabulario de español e inglés con cuestionarios.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A quiz file (.qz) to open at start.</source>
        <translation>Un archivo de cuestionario (.qz) que se abre al empezar.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>
To open a file whose name begins with &quot;-&quot;, put -- before it: %1 -- %2</source>
        <translation>
Para abrir un archivo cuyo nombre empieza por «-», ponga -- delante: %1 -- %2</translation>
    </message>
    <message>
        <source>Only one file can be opened; %1 were given.</source>
        <translation>Solo se puede abrir un archivo; se indicaron %1.</translation>
    </message>
    <message>
        <source>Vocarium: cannot open a window: no display is set (DISPLAY or WAYLAND_DISPLAY).
Run it on a desktop, or name a platform with -platform.
</source>
        <translation>Vocarium: no se puede abrir una ventana: no hay ninguna pantalla definida (DISPLAY o WAYLAND_DISPLAY).
Ejecútelo en un escritorio o indique una plataforma con -platform.
</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>No se encuentra el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>the help page %1 cannot be found</source>
        <translation>no se encuentra la página de ayuda %1</translation>
    </message>
    <message>
        <source>the desktop could not open the help page %1</source>
        <translation>el escritorio no pudo abrir la página de ayuda %1</translation>
    </message>
    <message>
        <source>No help viewer was found (Qt Assistant, Debian package assistant-qt6)</source>
        <translation>No se encontró ningún visor de ayuda (Qt Assistant, paquete de Debian assistant-qt6)</translation>
    </message>
    <message>
        <source>Qt Assistant (%1) could not be started</source>
        <translation>No se pudo iniciar Qt Assistant (%1)</translation>
    </message>
    <message>
        <source>%1, and %2.</source>
        <extracomment>%1 is why the help viewer did not open, %2 why the browser did not</extracomment>
        <translation>%1, y %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta valor tras «%1».</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, con las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>QuizDocument</name>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>The quiz is full: a quiz holds at most 200 questions.</source>
        <translation>El cuestionario está lleno: un cuestionario admite como máximo 200 preguntas.</translation>
    </message>
    <message>
        <source>You should have more than 1 question when you SAVE</source>
        <translation>Debe tener más de 1 pregunta para GUARDAR</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>No hay cambios que guardar.</translation>
    </message>
</context>
<context>
    <name>QuizFile</name>
    <message>
        <source>&quot;%1&quot; (U+%2)</source>
        <translation>«%1» (U+%2)</translation>
    </message>
    <message>
        <source>this system has no Windows-1252 converter</source>
        <translation>este sistema no tiene ningún conversor de Windows-1252</translation>
    </message>
    <message>
        <source>the number of questions is negative (%1)</source>
        <translation>el número de preguntas es negativo (%1)</translation>
    </message>
    <message>
        <source>the first line is not a number of questions, so this is not a quiz file</source>
        <translation>la primera línea no es un número de preguntas, así que esto no es un archivo de cuestionario</translation>
    </message>
    <message>
        <source> (it reads &quot;%1&quot;)</source>
        <translation> (dice «%1»)</translation>
    </message>
    <message>
        <source>the file declares %1 questions, but a quiz holds at most %2</source>
        <translation>el archivo declara %1 preguntas, pero un cuestionario admite como máximo %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>%1 the character %2, which a quiz file cannot store</source>
        <translation>%1 el carácter %2, que un archivo de cuestionario no puede guardar</translation>
    </message>
    <message>
        <source>the question of record %1 holds</source>
        <translation>la pregunta del registro %1 contiene</translation>
    </message>
    <message>
        <source>the answer of record %1 holds</source>
        <translation>la respuesta del registro %1 contiene</translation>
    </message>
    <message>
        <source>the notes hold</source>
        <translation>las notas contienen</translation>
    </message>
    <message>
        <source>the file is empty, so this is not a quiz file</source>
        <translation>el archivo está vacío, así que no es un archivo de cuestionario</translation>
    </message>
    <message>
        <source>the file ends before record %1 of %2</source>
        <translation>el archivo termina antes del registro %1 de %2</translation>
    </message>
    <message>
        <source>the file ends inside record %1 of %2</source>
        <translation>el archivo termina dentro del registro %1 de %2</translation>
    </message>
    <message>
        <source>the file ends inside the version lines after the questions</source>
        <translation>el archivo termina dentro de las líneas de versión que siguen a las preguntas</translation>
    </message>
    <message>
        <source>the file ends after the version lines, with no line for the notes</source>
        <translation>el archivo termina tras las líneas de versión, sin ninguna línea para las notas</translation>
    </message>
    <message>
        <source>the file is %1 MiB, far larger than a quiz file</source>
        <translation>el archivo ocupa %1 MiB, mucho más que un archivo de cuestionario</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a pipe, not a regular file</source>
        <translation>es una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file could not be created (%1)</source>
        <translation>no se pudo crear el archivo (%1)</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <translation>no se pudo leer el archivo (%1)</translation>
    </message>
    <message>
        <source>the file is %1 MiB, too large to be written over in place</source>
        <translation>el archivo ocupa %1 MiB, demasiado para sobrescribirlo donde está</translation>
    </message>
    <message>
        <source>the file could not be read (%1), so it was left as it was</source>
        <translation>no se pudo leer el archivo (%1), así que se dejó como estaba</translation>
    </message>
    <message>
        <source>there is no room for the longer file (%1), so the file was left as it was</source>
        <translation>no hay espacio para el archivo más largo (%1), así que el archivo se dejó como estaba</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>no se pudo escribir el archivo (%1)</translation>
    </message>
    <message>
        <source>the file could not be opened (%1)</source>
        <translation>no se pudo abrir el archivo (%1)</translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message>
        <source>you should have at least 2 questions to take a quiz.</source>
        <translation>debe tener al menos 2 preguntas para hacer un cuestionario.</translation>
    </message>
    <message>
        <source>%1 wrong: </source>
        <translation>%1 mal: </translation>
    </message>
    <message>
        <source>%1 wrong: %2%</source>
        <translation>%1 mal: %2 %</translation>
    </message>
</context>
<context>
    <name>QuotedPath</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>the list holds %1 pairs, but a quiz holds at most %2</source>
        <translation>la lista tiene %1 pares, pero un cuestionario admite como máximo %2</translation>
    </message>
    <message>
        <source>no pair of the list has both a question and an answer</source>
        <translation>ningún par de la lista tiene a la vez pregunta y respuesta</translation>
    </message>
    <message>
        <source>the list holds no pairs</source>
        <translation>la lista no tiene ningún par</translation>
    </message>
    <message>
        <source>%1 the character %2, which a quiz file cannot store</source>
        <translation>%1 el carácter %2, que un archivo de cuestionario no puede guardar</translation>
    </message>
    <message>
        <source>the question holds</source>
        <translation>la pregunta contiene</translation>
    </message>
    <message>
        <source>the answer holds</source>
        <translation>la respuesta contiene</translation>
    </message>
    <message>
        <source>the comment holds</source>
        <translation>el comentario contiene</translation>
    </message>
    <message>
        <source>the file is %1 MiB, far larger than a word list</source>
        <translation>el archivo ocupa %1 MiB, mucho más que una lista de palabras</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>element &lt;%1&gt;</source>
        <translation>elemento &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the separator &quot;%1&quot; is not one this program knows</source>
        <translation>este programa no conoce el separador «%1»</translation>
    </message>
    <message>
        <source>the text parser could not start</source>
        <translation>no se pudo iniciar el analizador de texto</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <source>a double quote is out of place: a text that holds one must be in quotes, with its own quotes doubled</source>
        <translation>hay una comilla doble fuera de lugar: un texto que contenga alguna debe ir entre comillas, con sus propias comillas duplicadas</translation>
    </message>
    <message>
        <source>a quoted text that begins on this line is never closed</source>
        <translation>un texto entre comillas que empieza en esta línea no se cierra nunca</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (%1)</source>
        <translation>el archivo no es XML bien formado (%1)</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>el archivo no contiene ningún elemento XML</translation>
    </message>
    <message>
        <source>this is not a KVTML file: it begins with &lt;%1&gt;, not &lt;kvtml&gt;</source>
        <translation>esto no es un archivo KVTML: empieza por &lt;%1&gt;, no por &lt;kvtml&gt;</translation>
    </message>
    <message>
        <source>this is a KVTML %1 file; only KVTML 1 and 2 can be imported</source>
        <translation>esto es un archivo KVTML %1; solo se pueden importar KVTML 1 y 2</translation>
    </message>
    <message>
        <source>the file holds words of only one language; a quiz needs a question and an answer</source>
        <translation>el archivo solo contiene palabras de un idioma; un cuestionario necesita una pregunta y una respuesta</translation>
    </message>
    <message>
        <source>the file holds words of only one language (%1); a quiz needs a question and an answer</source>
        <translation>el archivo solo contiene palabras de un idioma (%1); un cuestionario necesita una pregunta y una respuesta</translation>
    </message>
    <message>
        <source>the line holds only one column; a word list needs a question and an answer, separated by a comma, a semicolon or a tab</source>
        <translation>la línea solo tiene una columna; una lista de palabras necesita una pregunta y una respuesta, separadas por una coma, un punto y coma o un tabulador</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 pares</translation>
    </message>
    <message>
        <source>1 entry left out (only a picture)</source>
        <translation>1 entrada omitida (solo una imagen)</translation>
    </message>
    <message>
        <source>%1 entries left out (only a picture)</source>
        <translation>%1 entradas omitidas (solo una imagen)</translation>
    </message>
    <message>
        <source>1 line left out (only a picture)</source>
        <translation>1 línea omitida (solo una imagen)</translation>
    </message>
    <message>
        <source>%1 lines left out (only a picture)</source>
        <translation>%1 líneas omitidas (solo una imagen)</translation>
    </message>
    <message>
        <source>1 entry left out (only one text)</source>
        <translation>1 entrada omitida (solo un texto)</translation>
    </message>
    <message>
        <source>%1 entries left out (only one text)</source>
        <translation>%1 entradas omitidas (solo un texto)</translation>
    </message>
    <message>
        <source>1 line left out (only one text)</source>
        <translation>1 línea omitida (solo un texto)</translation>
    </message>
    <message>
        <source>%1 lines left out (only one text)</source>
        <translation>%1 líneas omitidas (solo un texto)</translation>
    </message>
    <message>
        <source>line %1 was read as Windows-1252</source>
        <translation>la línea %1 se leyó como Windows-1252</translation>
    </message>
    <message>
        <source>lines %1 and %2 more were read as Windows-1252</source>
        <translation>las líneas %1 y %2 más se leyeron como Windows-1252</translation>
    </message>
    <message>
        <source>lines %1 and %2 were read as Windows-1252</source>
        <translation>las líneas %1 y %2 se leyeron como Windows-1252</translation>
    </message>
    <message>
        <source>%1 pairs: a quiz holds %2</source>
        <translation>%1 pares: un cuestionario admite %2</translation>
    </message>
    <message>
        <source>the first line is taken as column names: %1</source>
        <translation>la primera línea se toma como nombres de columna: %1</translation>
    </message>
    <message>
        <source>the file %1 is there already</source>
        <translation>el archivo %1 ya existe</translation>
    </message>
    <message>
        <source>%1 of the files are there already, the first %2</source>
        <translation>ya existen %1 de los archivos; el primero, %2</translation>
    </message>
</context>
</TS>
