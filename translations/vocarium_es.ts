<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1, not %2</source>
        <translation>%1, no %2</translation>
    </message>
    <message>
        <source>a capital missing: %1, not %2</source>
        <translation>falta una mayúscula: %1, no %2</translation>
    </message>
    <message>
        <source>a capital where none belongs: %1, not %2</source>
        <translation>una mayúscula de más: %1, no %2</translation>
    </message>
    <message>
        <source>%1 looks the same but is made of other characters</source>
        <translation>%1 parece igual, pero son otros caracteres</translation>
    </message>
    <message>
        <source>a missing %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>an extra %1</source>
        <translation>sobra %1</translation>
    </message>
    <message>
        <source>a missing space</source>
        <translation>falta un espacio</translation>
    </message>
    <message numerus="yes">
        <source>%n missing spaces</source>
        <translation>
            <numerusform>falta %n espacio</numerusform>
            <numerusform>faltan %n espacios</numerusform>
        </translation>
    </message>
    <message>
        <source>an extra space</source>
        <translation>sobra un espacio</translation>
    </message>
    <message numerus="yes">
        <source>%n extra spaces</source>
        <translation>
            <numerusform>sobra %n espacio</numerusform>
            <numerusform>sobran %n espacios</numerusform>
        </translation>
    </message>
    <message>
        <source>a doubled space</source>
        <translation>un espacio doble</translation>
    </message>
    <message numerus="yes">
        <source>%n doubled spaces</source>
        <translation>
            <numerusform>%n espacio doble</numerusform>
            <numerusform>%n espacios dobles</numerusform>
        </translation>
    </message>
    <message>
        <source>a missing line break</source>
        <translation>falta un salto de línea</translation>
    </message>
    <message numerus="yes">
        <source>%n missing line breaks</source>
        <translation>
            <numerusform>falta %n salto de línea</numerusform>
            <numerusform>faltan %n saltos de línea</numerusform>
        </translation>
    </message>
    <message>
        <source>an extra line break</source>
        <translation>sobra un salto de línea</translation>
    </message>
    <message numerus="yes">
        <source>%n extra line breaks</source>
        <translation>
            <numerusform>sobra %n salto de línea</numerusform>
            <numerusform>sobran %n saltos de línea</numerusform>
        </translation>
    </message>
    <message>
        <source>a line break, not a space</source>
        <translation>un salto de línea, no un espacio</translation>
    </message>
    <message>
        <source>a space, not a line break</source>
        <translation>un espacio, no un salto de línea</translation>
    </message>
    <message>
        <source>another kind of space</source>
        <translation>otro tipo de espacio</translation>
    </message>
    <message>
        <source>other letters</source>
        <translation>otras letras</translation>
    </message>
    <message>
        <source>nothing typed</source>
        <translation>no se escribió nada</translation>
    </message>
    <message>
        <source>No difference: %1</source>
        <translation>Sin diferencias: %1</translation>
    </message>
    <message>
        <source>Your answer: (nothing)</source>
        <translation>Su respuesta: (nada)</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation>Su respuesta: %1</translation>
    </message>
    <message>
        <source>The right answer: %1</source>
        <translation>La respuesta correcta: %1</translation>
    </message>
    <message>
        <source>Slips: %1</source>
        <translation>Errores: %1</translation>
    </message>
</context>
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
        <source>Vocarium: cannot open a window: no display is set (DISPLAY or WAYLAND_DISPLAY).
Run it on a desktop, or name a platform with -platform.
</source>
        <translation>Vocarium: no se puede abrir una ventana: no hay ninguna pantalla definida (DISPLAY o WAYLAND_DISPLAY).
Ejecútelo en un escritorio o indique una plataforma con -platform.
</translation>
    </message>
    <message numerus="yes">
        <source>Only one file can be opened; %n were given.</source>
        <translation>
            <numerusform>Solo se puede abrir un archivo; se indicó %n.</numerusform>
            <numerusform>Solo se puede abrir un archivo; se indicaron %n.</numerusform>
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
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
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
    <message>
        <source>Nothing was saved: a quiz file needs at least 2 questions.</source>
        <translation>No se ha guardado nada: un cuestionario necesita al menos 2 preguntas.</translation>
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
        <translation>Debe tener al menos 2 preguntas para hacer un cuestionario.</translation>
    </message>
    <message numerus="yes">
        <source>%n wrong: </source>
        <translation>
            <numerusform>%n fallo</numerusform>
            <numerusform>%n fallos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong: %1%</source>
        <extracomment>%n is the count of questions missed, %1 the percentage answered right.</extracomment>
        <translation>
            <numerusform>%n fallo · %1&#xa0;%</numerusform>
            <numerusform>%n fallos · %1&#xa0;%</numerusform>
        </translation>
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
        <source>line %1 was read as Windows-1252</source>
        <translation>la línea %1 se leyó como Windows-1252</translation>
    </message>
    <message>
        <source>lines %1 and %2 were read as Windows-1252</source>
        <translation>las líneas %1 y %2 se leyeron como Windows-1252</translation>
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
        <source>the file holds NUL bytes: it is no text, and so no word list</source>
        <translation>el archivo contiene bytes NUL: no es texto y, por tanto, tampoco una lista de palabras</translation>
    </message>
    <message>
        <source>the file holds control characters in place of text: it is no word list</source>
        <translation>el archivo contiene caracteres de control en lugar de texto: no es una lista de palabras</translation>
    </message>
    <message>
        <source>a double quote is out of place: a text in quotes ends at its closing quote, and its own quotes are doubled</source>
        <translation>hay una comilla doble fuera de lugar: un texto entre comillas termina en su comilla de cierre, y sus propias comillas van duplicadas</translation>
    </message>
    <message numerus="yes">
        <source>%n line left out (a NUL character, which no one can type)</source>
        <translation>
            <numerusform>se omitió %n línea (un carácter NUL, que nadie puede escribir)</numerusform>
            <numerusform>se omitieron %n líneas (un carácter NUL, que nadie puede escribir)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines left out (a NUL character, which no one can type)</source>
        <translation>
            <numerusform>se omitió %n línea (un carácter NUL, que nadie puede escribir)</numerusform>
            <numerusform>se omitieron %n líneas (un carácter NUL, que nadie puede escribir)</numerusform>
        </translation>
    </message>
    <message>
        <source>every question is a picture, which a quiz cannot show; a quiz needs a question and an answer of text</source>
        <translation>todas las preguntas son imágenes, que un cuestionario no puede mostrar; un cuestionario necesita una pregunta y una respuesta de texto</translation>
    </message>
    <message>
        <source>every answer is a picture, which a quiz cannot show; a quiz needs a question and an answer of text</source>
        <translation>todas las respuestas son imágenes, que un cuestionario no puede mostrar; un cuestionario necesita una pregunta y una respuesta de texto</translation>
    </message>
    <message>
        <source>every pair has a picture in place of a text, which a quiz cannot show</source>
        <translation>todos los pares tienen una imagen en lugar de un texto, y un cuestionario no puede mostrar imágenes</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <translation>
            <numerusform>%n par</numerusform>
            <numerusform>%n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n par</numerusform>
            <numerusform>%n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry left out (only a picture)</source>
        <translation>
            <numerusform>se omitió %n entrada (solo una imagen)</numerusform>
            <numerusform>se omitieron %n entradas (solo una imagen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries left out (only a picture)</source>
        <translation>
            <numerusform>se omitió %n entrada (solo una imagen)</numerusform>
            <numerusform>se omitieron %n entradas (solo una imagen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line left out (only a picture)</source>
        <translation>
            <numerusform>se omitió %n línea (solo una imagen)</numerusform>
            <numerusform>se omitieron %n líneas (solo una imagen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines left out (only a picture)</source>
        <translation>
            <numerusform>se omitió %n línea (solo una imagen)</numerusform>
            <numerusform>se omitieron %n líneas (solo una imagen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry left out (only one text)</source>
        <translation>
            <numerusform>se omitió %n entrada (solo un texto)</numerusform>
            <numerusform>se omitieron %n entradas (solo un texto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries left out (only one text)</source>
        <translation>
            <numerusform>se omitió %n entrada (solo un texto)</numerusform>
            <numerusform>se omitieron %n entradas (solo un texto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line left out (only one text)</source>
        <translation>
            <numerusform>se omitió %n línea (solo un texto)</numerusform>
            <numerusform>se omitieron %n líneas (solo un texto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines left out (only one text)</source>
        <translation>
            <numerusform>se omitió %n línea (solo un texto)</numerusform>
            <numerusform>se omitieron %n líneas (solo un texto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 and %n more were read as Windows-1252</source>
        <translation>
            <numerusform>las líneas %1 y %n más se leyeron como Windows-1252</numerusform>
            <numerusform>las líneas %1 y %n más se leyeron como Windows-1252</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs: a quiz holds %1</source>
        <translation>
            <numerusform>%n par: un cuestionario admite %1</numerusform>
            <numerusform>%n pares: un cuestionario admite %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list holds %n pairs, but a quiz holds at most %1</source>
        <translation>
            <numerusform>la lista tiene %n par, pero un cuestionario admite como máximo %1</numerusform>
            <numerusform>la lista tiene %n pares, pero un cuestionario admite como máximo %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the files are there already, the first %1</source>
        <translation>
            <numerusform>ya existe %n de los archivos: %1</numerusform>
            <numerusform>ya existen %n de los archivos; el primero, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocarium::AboutDialog</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>About Vocarium</source>
        <translation>Acerca de Vocarium</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Spanish and English vocabulary quizzes.</source>
        <translation>Cuestionarios de español e inglés.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: use, copy and change it freely. It comes as it is, without warranty of any kind.</source>
        <translation>Software libre bajo la licencia MIT: úselo, cópielo y modifíquelo libremente. Se ofrece tal cual, sin garantía de ningún tipo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistema...</translation>
    </message>
</context>
<context>
    <name>vocarium::BrowserWindow</name>
    <message>
        <source>Working...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Open Link</source>
        <translation>A&amp;brir el enlace</translation>
    </message>
    <message>
        <source>Copy &amp;Link Address</source>
        <translation>Copiar la dirección del &amp;enlace</translation>
    </message>
    <message>
        <source>Copy &amp;Image</source>
        <translation>Copiar la &amp;imagen</translation>
    </message>
    <message>
        <source>Copy Image &amp;Address</source>
        <translation>Copiar la dirección de la i&amp;magen</translation>
    </message>
</context>
<context>
    <name>vocarium::ComparisonBox</name>
    <message>
        <source>How the reply compares with the answer</source>
        <translation>Su respuesta comparada con la correcta</translation>
    </message>
</context>
<context>
    <name>vocarium::ImportDialog</name>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>UTF-8, else Windows-1252, line by line</source>
        <translation>UTF-8 o, si no, Windows-1252, línea a línea</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Separador:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>C&amp;odificación:</translation>
    </message>
    <message>
        <source>&amp;First line holds column names</source>
        <translation>&amp;Nombres de columna en la primera línea</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Pregunta:</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Respuesta:</translation>
    </message>
    <message>
        <source>&amp;Question language:</source>
        <translation>Idioma de la &amp;pregunta:</translation>
    </message>
    <message>
        <source>&amp;Question column:</source>
        <translation>Columna de la &amp;pregunta:</translation>
    </message>
    <message>
        <source>&amp;Answer language:</source>
        <translation>Idioma de la &amp;respuesta:</translation>
    </message>
    <message>
        <source>&amp;Answer column:</source>
        <translation>Columna de la &amp;respuesta:</translation>
    </message>
    <message>
        <source>Languages: </source>
        <translation>Idiomas: </translation>
    </message>
    <message>
        <source> (question)</source>
        <translation> (pregunta)</translation>
    </message>
    <message>
        <source> (answer)</source>
        <translation> (respuesta)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Fields hold &amp;HTML</source>
        <translation>Los campos contienen &amp;HTML</translation>
    </message>
    <message>
        <source>Tags and entities become the text they show, as Anki reads them</source>
        <translation>Las etiquetas y las entidades se convierten en el texto que muestran, como las lee Anki</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Barra vertical (|)</translation>
    </message>
    <message>
        <source>Colon (:)</source>
        <translation>Dos puntos (:)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Type a column&apos;s number to choose one the list leaves out</source>
        <translation>Escriba el número de una columna para elegir una que la lista no muestra</translation>
    </message>
    <message numerus="yes">
        <source>Import only the first %n pairs</source>
        <translation>
            <numerusform>Importar solo el primer par</numerusform>
            <numerusform>Importar solo los primeros %n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Split it into %n quizzes of %1 pairs, %2-1.qz to %2-%n.qz, in a folder you choose</source>
        <translation>
            <numerusform>Dividirla en %n cuestionario de %1 pares, %2-1.qz, en la carpeta que elija</numerusform>
            <numerusform>Dividirla en %n cuestionarios de %1 pares, de %2-1.qz a %2-%n.qz, en la carpeta que elija</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocarium::LearningHistory</name>
    <message>
        <source>today at %1</source>
        <translation>hoy a las %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>mañana a las %1</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <extracomment>The date of a day after tomorrow, as QLocale::toString writes it.</extracomment>
        <translation>dddd d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>el %1 a las %2</translation>
    </message>
</context>
<context>
    <name>vocarium::MainWindow</name>
    <message>
        <source>Spanish / English Quiz tool</source>
        <translation>Vocabulario español / inglés</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>I&amp;mport Word List...</source>
        <translation>&amp;Importar lista de palabras...</translation>
    </message>
    <message>
        <source>Expor&amp;t Word List...</source>
        <translation>&amp;Exportar lista de palabras...</translation>
    </message>
    <message>
        <source>Propert&amp;ies</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Pe&amp;gar</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primera</translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima</translation>
    </message>
    <message>
        <source>&amp;Add New Question</source>
        <translation>Añadir &amp;nueva pregunta</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Eliminar pregunta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modo de e&amp;dición</translation>
    </message>
    <message>
        <source>&amp;Quiz Mode</source>
        <translation>Modo &amp;cuestionario</translation>
    </message>
    <message>
        <source>&amp;Reverse Quiz Mode</source>
        <translation>Modo cuestionario &amp;inverso</translation>
    </message>
    <message>
        <source>Review &amp;Due Pairs</source>
        <translation>&amp;Repasar los pares pendientes</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>E&amp;stadísticas...</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>O&amp;nline Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;About Vocarium...</source>
        <translation>&amp;Acerca de Vocarium...</translation>
    </message>
    <message>
        <source>Do you want to save your data changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source> (edited)</source>
        <translation> (modificado)</translation>
    </message>
    <message>
        <source>Edit Mode...</source>
        <translation>Modo de edición...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this question?</source>
        <translation>¿Seguro que desea eliminar esta pregunta?</translation>
    </message>
    <message>
        <source>Delete question</source>
        <translation>Eliminar pregunta</translation>
    </message>
    <message>
        <source>Start New Reverse Quiz?</source>
        <translation>¿Empezar un nuevo cuestionario inverso?</translation>
    </message>
    <message>
        <source>Start New Quiz?</source>
        <translation>¿Empezar un nuevo cuestionario?</translation>
    </message>
    <message>
        <source>New Reverse Quiz</source>
        <translation>Nuevo cuestionario inverso</translation>
    </message>
    <message>
        <source>New Quiz</source>
        <translation>Nuevo cuestionario</translation>
    </message>
    <message>
        <source>Reverse Quiz Time! [%1]</source>
        <translation>¡Hora del cuestionario inverso! [%1]</translation>
    </message>
    <message>
        <source>Quiz Time! [%1]</source>
        <translation>¡Hora del cuestionario! [%1]</translation>
    </message>
    <message>
        <source>The Correct Answer is:</source>
        <translation>La respuesta correcta es:</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Congratulations..  End Quiz</source>
        <translation>¡Felicidades! Fin del cuestionario</translation>
    </message>
    <message>
        <source>Reviewing Missed Questions</source>
        <translation>Repaso de las preguntas falladas</translation>
    </message>
    <message>
        <source>Redo Missed Questions!</source>
        <translation>¡Repita las preguntas falladas!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Quiz Files (*.qz)|*.qz</source>
        <translation>Cuestionarios (*.qz)|*.qz</translation>
    </message>
    <message>
        <source>New Quiz Data</source>
        <extracomment>The title of a box that asks what becomes of unsaved changes.</extracomment>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Not Saved..  ..You must be in edit mode to save changes.</source>
        <translation>No se ha guardado: debe estar en el modo de edición para guardar los cambios.</translation>
    </message>
    <message>
        <source>OK to lose Current Quiz Data?</source>
        <translation>¿Perder los datos del cuestionario actual?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Cannot open the quiz file %1:</source>
        <translation>No se puede abrir el cuestionario %1:</translation>
    </message>
    <message>
        <source>Continue without Saving...?</source>
        <translation>¿Continuar sin guardar...?</translation>
    </message>
    <message>
        <source>Close without Saving...?</source>
        <translation>¿Cerrar sin guardar...?</translation>
    </message>
    <message>
        <source>The file may now be incomplete. The quiz is still here in the window: save it under another name with Save As.</source>
        <translation>Puede que el archivo haya quedado incompleto. El cuestionario sigue aquí, en la ventana: guárdelo con otro nombre mediante «Guardar como».</translation>
    </message>
    <message>
        <source>The quiz is still here; nothing of it is lost.</source>
        <translation>El cuestionario sigue aquí; no se ha perdido nada.</translation>
    </message>
    <message>
        <source>Cannot save the quiz file %1:</source>
        <translation>No se puede guardar el cuestionario %1:</translation>
    </message>
    <message>
        <source>Saving File</source>
        <translation>Guardando el archivo</translation>
    </message>
    <message>
        <source>Do you want to save your Quiz Data First?</source>
        <translation>¿Desea guardar antes su cuestionario?</translation>
    </message>
    <message>
        <source>Word Lists (*.csv *.tsv *.txt *.kvtml)|*.csv;*.tsv;*.txt;*.kvtml|All Files (*)|*</source>
        <translation>Listas de palabras (*.csv *.tsv *.txt *.kvtml)|*.csv;*.tsv;*.txt;*.kvtml|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv)|*.csv|Tab-Separated Values (*.tsv *.txt)|*.tsv;*.txt|KWordQuiz and Parley (*.kvtml)|*.kvtml</source>
        <translation>Valores separados por comas (*.csv)|*.csv|Valores separados por tabuladores (*.tsv *.txt)|*.tsv;*.txt|KWordQuiz y Parley (*.kvtml)|*.kvtml</translation>
    </message>
    <message>
        <source>Cannot import the word list %1:</source>
        <translation>No se puede importar la lista de palabras %1:</translation>
    </message>
    <message>
        <source>The quiz is as it was.</source>
        <translation>El cuestionario queda como estaba.</translation>
    </message>
    <message>
        <source>This file is there already:</source>
        <translation>Este archivo ya existe:</translation>
    </message>
    <message>
        <source>These files are there already:</source>
        <translation>Estos archivos ya existen:</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>Split Word List</source>
        <translation>Dividir la lista de palabras</translation>
    </message>
    <message>
        <source>Cannot split the word list %1 into quizzes:</source>
        <translation>No se puede dividir la lista de palabras %1 en cuestionarios:</translation>
    </message>
    <message>
        <source>No quiz file was written.</source>
        <translation>No se ha escrito ningún cuestionario.</translation>
    </message>
    <message>
        <source>Written before the fault: </source>
        <translation>Escritos antes del error: </translation>
    </message>
    <message>
        <source>There are no questions to export.</source>
        <translation>No hay preguntas que exportar.</translation>
    </message>
    <message>
        <source>Nothing was exported to %1:</source>
        <translation>No se ha exportado nada a %1:</translation>
    </message>
    <message>
        <source>the name must end in .csv, .tsv, .txt or .kvtml, which says the kind of list to write.</source>
        <translation>el nombre debe terminar en .csv, .tsv, .txt o .kvtml, que indica el tipo de lista que se escribe.</translation>
    </message>
    <message>
        <source>Cannot export the word list %1:</source>
        <translation>No se puede exportar la lista de palabras %1:</translation>
    </message>
    <message>
        <source>Review [%1]</source>
        <translation>Repaso [%1]</translation>
    </message>
    <message>
        <source>Nothing is due. The next pair is due %1.</source>
        <translation>No hay nada pendiente. El próximo repaso es %1.</translation>
    </message>
    <message>
        <source>Nothing is due.</source>
        <translation>No hay nada pendiente.</translation>
    </message>
    <message>
        <source>The quiz goes on, and Vocarium tries again with the next answer.</source>
        <translation>El cuestionario continúa, y Vocarium lo intentará de nuevo con la próxima respuesta.</translation>
    </message>
    <message>
        <source>The record of your answers was damaged, so Vocarium started a new one. The damaged record was moved to:</source>
        <translation>El historial de sus respuestas estaba dañado, así que Vocarium empezó uno nuevo. El historial dañado se movió a:</translation>
    </message>
    <message>
        <source>Your answers could not be recorded: another copy of Vocarium kept the record busy for too long.</source>
        <translation>No se pudieron guardar sus respuestas: otra copia de Vocarium mantuvo ocupado el historial demasiado tiempo.</translation>
    </message>
    <message>
        <source>Your answers could not be recorded: the disk holding %1 is full.</source>
        <translation>No se pudieron guardar sus respuestas: el disco que contiene %1 está lleno.</translation>
    </message>
    <message>
        <source>Your answers could not be recorded: Vocarium may not write in %1.</source>
        <translation>No se pudieron guardar sus respuestas: Vocarium no tiene permiso para escribir en %1.</translation>
    </message>
    <message>
        <source>The record of your answers in %1 was written by a newer Vocarium. It is left as it is, and your answers are not recorded in this run.</source>
        <translation>El historial de sus respuestas en %1 lo escribió una versión más reciente de Vocarium. Se deja como está, y sus respuestas no se guardarán mientras Vocarium siga abierto.</translation>
    </message>
    <message>
        <source>Your learning history cannot be read now, so Vocarium cannot tell which pairs are due. Try again later.</source>
        <translation>Ahora no se puede leer su historial de aprendizaje, así que Vocarium no puede saber qué pares hay que repasar. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Your answers could not be recorded: %1 is a folder or another thing that is not a file. Move it away, and Vocarium starts a new record there.</source>
        <translation>No se pudieron guardar sus respuestas: %1 es una carpeta u otra cosa que no es un archivo. Retírelo de ahí y Vocarium empezará allí un historial nuevo.</translation>
    </message>
    <message>
        <source>Your answers could not be recorded in %1.</source>
        <translation>No se pudieron guardar sus respuestas en %1.</translation>
    </message>
    <message>
        <source>What the database said: %1</source>
        <translation>Mensaje de la base de datos (en inglés): %1</translation>
    </message>
    <message numerus="yes">
        <source>%n pair imported</source>
        <translation>
            <numerusform>Se importó %n par</numerusform>
            <numerusform>Se importaron %n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs imported</source>
        <translation>
            <numerusform>Se importó %n par</numerusform>
            <numerusform>Se importaron %n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair after them left out</source>
        <translation>
            <numerusform>se omitió %n par posterior</numerusform>
            <numerusform>se omitieron %n pares posteriores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs after them left out</source>
        <translation>
            <numerusform>se omitió %n par posterior</numerusform>
            <numerusform>se omitieron %n pares posteriores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair without both a question and an answer was left out.</source>
        <translation>
            <numerusform>Se omitió %n par al que le faltaba la pregunta o la respuesta.</numerusform>
            <numerusform>Se omitieron %n pares a los que les faltaba la pregunta o la respuesta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs without both a question and an answer were left out.</source>
        <translation>
            <numerusform>Se omitió %n par al que le faltaba la pregunta o la respuesta.</numerusform>
            <numerusform>Se omitieron %n pares a los que les faltaba la pregunta o la respuesta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
        </translation>
    </message>
    <message>
        <source>Show a &amp;Hint</source>
        <translation>Mostrar una &amp;pista</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message numerus="yes">
        <source>There are %n questions in your quiz.</source>
        <translation>
            <numerusform>Su cuestionario tiene %n pregunta.</numerusform>
            <numerusform>Su cuestionario tiene %n preguntas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your answers are kept on this computer, and Vocarium tries the shared folder again later.</source>
        <translation>Sus respuestas se guardan en este ordenador, y Vocarium volverá a intentarlo con la carpeta compartida más tarde.</translation>
    </message>
    <message>
        <source>The folder you share the learning history through is not there: %1</source>
        <translation>La carpeta a través de la que comparte el historial no está: %1</translation>
    </message>
    <message>
        <source>Vocarium may not write in %1, so your answers are not shared for now.</source>
        <translation>Vocarium no tiene permiso para escribir en %1, así que de momento sus respuestas no se comparten.</translation>
    </message>
    <message>
        <source>The disk holding %1 is full, so your answers are not shared for now.</source>
        <translation>El disco que contiene %1 está lleno, así que de momento sus respuestas no se comparten.</translation>
    </message>
    <message>
        <source>Your answers could not be written to %1.</source>
        <translation>No se pudieron escribir sus respuestas en %1.</translation>
    </message>
    <message>
        <source>What the system said: %1</source>
        <translation>Lo que dijo el sistema: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers have pairs too long to share through the folder; they stay on this computer.</source>
        <translation>
            <numerusform>%n respuesta tiene un par demasiado largo para compartirlo a través de la carpeta; se queda en este ordenador.</numerusform>
            <numerusform>%n respuestas tienen pares demasiado largos para compartirlos a través de la carpeta; se quedan en este ordenador.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the shared learning history could not be read and were left out: %1</source>
        <translation>
            <numerusform>No se pudo leer %n línea del historial compartido y se omitió: %1</numerusform>
            <numerusform>No se pudieron leer %n líneas del historial compartido y se omitieron: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was written by a newer Vocarium and is left unread.</source>
        <translation>%1 lo escribió una versión más reciente de Vocarium y no se lee.</translation>
    </message>
    <message>
        <source>%1 in the shared folder is not a file and is left unread.</source>
        <translation>%1, en la carpeta compartida, no es un archivo y no se lee.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer has a pair too long to share through the folder; it stays on this computer.</source>
        <translation>
            <numerusform>%n respuesta tiene un par demasiado largo para compartirlo a través de la carpeta; se queda en este ordenador.</numerusform>
            <numerusform>%n respuestas tienen pares demasiado largos para compartirlos a través de la carpeta; se quedan en este ordenador.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line of the shared learning history could not be read and was left out: %1</source>
        <translation>
            <numerusform>No se pudo leer %n línea del historial compartido y se omitió: %1</numerusform>
            <numerusform>No se pudieron leer %n líneas del historial compartido y se omitieron: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocarium::NotesWindow</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>vocarium::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Spanish   (Automatically changes  a, e, i, o, u, n  to their spanish equivalents)</source>
        <translation>Español   (cambia automáticamente  a, e, i, o, u, n  a su forma española)</translation>
    </message>
    <message>
        <source>English   (Does not change anything)</source>
        <translation>Inglés   (no cambia nada)</translation>
    </message>
    <message>
        <source>ColorRamp on Correct answer</source>
        <translation>Efecto de color al acertar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Exact, as typed</source>
        <translation>Exacta, tal como se escribe</translation>
    </message>
    <message>
        <source>Forgive capitals, spaces and punctuation</source>
        <translation>Perdonar mayúsculas, espacios y puntuación</translation>
    </message>
    <message>
        <source>Forgive accents too</source>
        <translation>Perdonar también los acentos</translation>
    </message>
    <message>
        <source>Share the learning history through a folder</source>
        <translation>Compartir el historial a través de una carpeta</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Sin compartir</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>&amp;Stop Sharing</source>
        <translation>&amp;Dejar de compartir</translation>
    </message>
    <message>
        <source>Writing this computer&apos;s answers to the folder: %1 of %2</source>
        <translation>Escribiendo en la carpeta las respuestas de este ordenador: %1 de %2</translation>
    </message>
    <message>
        <source>Every answer of this computer is in the folder.</source>
        <translation>Todas las respuestas de este ordenador están en la carpeta.</translation>
    </message>
    <message>
        <source>The folder cannot be written now; the answers wait here.</source>
        <translation>Ahora no se puede escribir en la carpeta; las respuestas esperan aquí.</translation>
    </message>
    <message>
        <source>Choose a folder that is kept in sync between your computers.</source>
        <translation>Elija una carpeta que se sincronice entre sus ordenadores.</translation>
    </message>
    <message>
        <source>Sharing stops when you press OK.</source>
        <translation>Se dejará de compartir al pulsar Aceptar.</translation>
    </message>
    <message>
        <source>Sharing through this folder begins when you press OK.</source>
        <translation>Se empezará a compartir a través de esta carpeta al pulsar Aceptar.</translation>
    </message>
</context>
<context>
    <name>vocarium::QuizFace</name>
    <message>
        <source>Q</source>
        <translation>P</translation>
    </message>
    <message>
        <source>A</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>vocarium::ScoreChart</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>A day under the chart, as QLocale::toString writes it.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage on the chart&apos;s axis or beside its latest point.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>vocarium::SplashScreen</name>
    <message>
        <source>Spanish and English vocabulary drills</source>
        <translation>Práctica de vocabulario español-inglés</translation>
    </message>
    <message>
        <source>Free software, made with Qt</source>
        <translation>Software libre, hecho con Qt</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
</context>
<context>
    <name>vocarium::StatisticsWindow</name>
    <message>
        <source>No sitting of this quiz has been recorded yet.</source>
        <translation>Aún no se ha guardado ninguna sesión de este cuestionario.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Last right</source>
        <translation>Último acierto</translation>
    </message>
    <message>
        <source>Forget This Quiz&apos;s History</source>
        <translation>Olvidar el historial de este cuestionario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The pairs missed most:</source>
        <translation>Los pares más fallados:</translation>
    </message>
    <message>
        <source>Statistics [%1]</source>
        <translation>Estadísticas [%1]</translation>
    </message>
    <message>
        <source>An untitled quiz keeps no history of its own: save it to see its sittings here.</source>
        <translation>Un cuestionario sin título no guarda historial propio: guárdelo para ver aquí sus sesiones.</translation>
    </message>
    <message>
        <source>First-pass score of each sitting of %1:</source>
        <translation>Puntuación de la primera vuelta en cada sesión de %1:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Forget every answer recorded from %1? The schedules of its pairs that no other quiz shares go too.</source>
        <translation>¿Olvidar todas las respuestas guardadas de %1? También se borran los calendarios de sus pares que no comparte ningún otro cuestionario.</translation>
    </message>
    <message>
        <source>Reading the history of %1...</source>
        <translation>Leyendo el historial de %1...</translation>
    </message>
    <message>
        <source>The learning history cannot be read now. Vocarium tries again when it is next needed.</source>
        <translation>Ahora no se puede leer el historial de aprendizaje. Vocarium lo intentará de nuevo la próxima vez que lo necesite.</translation>
    </message>
    <message numerus="yes">
        <source>Due now: %n</source>
        <translation>
            <numerusform>Para repasar ahora: %n</numerusform>
            <numerusform>Para repasar ahora: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them new</source>
        <extracomment>%1 is &quot;Due now: 7&quot;; the count is of the new pairs among them.</extracomment>
        <translation>
            <numerusform>%1, de ellos %n nuevo</numerusform>
            <numerusform>%1, de ellos %n nuevos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In the next 7 days: %n</source>
        <translation>
            <numerusform>En los próximos 7 días: %n</numerusform>
            <numerusform>En los próximos 7 días: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Forgetting the history of %1...</source>
        <translation>Olvidando el historial de %1...</translation>
    </message>
    <message>
        <source>The history of %1 could not be forgotten now.</source>
        <translation>En este momento no se pudo olvidar el historial de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them an accent</source>
        <extracomment>%1 is the number of misses; one of them slipped on an accent or ñ.</extracomment>
        <translation>
            <numerusform>%1 (%n por acento)</numerusform>
            <numerusform>%1 (%n por acentos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them accents</source>
        <extracomment>%1 is the number of misses; the count is of those that slipped on an accent or ñ.</extracomment>
        <translation>
            <numerusform>%1 (%n por acento)</numerusform>
            <numerusform>%1 (%n por acentos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them a capital</source>
        <extracomment>%1 is the number of misses; one of them slipped on a capital.</extracomment>
        <translation>
            <numerusform>%1 (%n por mayúscula)</numerusform>
            <numerusform>%1 (%n por mayúsculas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them capitals</source>
        <extracomment>%1 is the number of misses; the count is of those that slipped on a capital.</extracomment>
        <translation>
            <numerusform>%1 (%n por mayúscula)</numerusform>
            <numerusform>%1 (%n por mayúsculas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them punctuation</source>
        <extracomment>%1 is the number of misses; the count is of those that slipped on punctuation, ¿ and ¡ among it.</extracomment>
        <translation>
            <numerusform>%1 (%n por puntuación)</numerusform>
            <numerusform>%1 (%n por puntuación)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocarium::ToolBar</name>
    <message>
        <source>New Quiz Data</source>
        <translation>Nuevo cuestionario</translation>
    </message>
    <message>
        <source>Open Existing Quiz File</source>
        <translation>Abrir un cuestionario existente</translation>
    </message>
    <message>
        <source>Save Quiz File</source>
        <translation>Guardar el cuestionario</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Start a Quiz</source>
        <translation>Empezar un cuestionario</translation>
    </message>
    <message>
        <source>Start a Reverse Quiz</source>
        <translation>Empezar un cuestionario inverso</translation>
    </message>
    <message>
        <source>First Question</source>
        <translation>Primera pregunta</translation>
    </message>
    <message>
        <source>Previous Question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Eliminar pregunta</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>Añadir pregunta</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Siguiente pregunta</translation>
    </message>
    <message>
        <source>Last Question</source>
        <translation>Última pregunta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recargar</translation>
    </message>
</context>
</TS>
