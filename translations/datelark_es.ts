<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>datelark::CoreText</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name.</source>
        <translation>No se puede escribir un archivo sin nombre.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>«%1» no es un valor de color válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» no es una fecha válida</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is being written by another program.</source>
        <translation>Otro programa está escribiendo el archivo de configuración «%1».</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>no se puede crear su archivo de bloqueo</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2</source>
        <translation>No se puede guardar la imagen como «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the file: its path is too long.</source>
        <translation>No se puede escribir el archivo: su ruta es demasiado larga.</translation>
    </message>
    <message>
        <source>Cannot write the calendar: the folder &quot;%1&quot; does not exist.</source>
        <translation>No se puede escribir el calendario: la carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>Cannot find the picture %1.</source>
        <translation>No se encuentra la imagen %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture.</source>
        <translation>%1 no es una imagen.</translation>
    </message>
    <message>
        <source>The mouse click sound &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>El sonido al hacer clic «%1» no está en la carpeta «%2».</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>La imagen de fondo «%1» no está en la carpeta «%2».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>La imagen «%1» no está en la carpeta «%2».</translation>
    </message>
    <message>
        <source>You must save your flash to see the HTML!</source>
        <translation>¡Guarde su calendario para ver el código HTML!</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program (%2, process %3); try again when it has finished.</source>
        <translation>Otro programa está modificando el calendario «%1» (%2, proceso %3); vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program; try again when it has finished.</source>
        <translation>Otro programa está modificando el calendario «%1»; vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>no se puede crear el archivo de bloqueo «%1»</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Left out the event of %1 (&quot;%2&quot;): a calendar holds no date after %3.</source>
        <translation>Se omitió el evento del %1 («%2»): un calendario no admite fechas posteriores al %3.</translation>
    </message>
    <message>
        <source>This file cannot be opened in Quillmoor Datelark!</source>
        <translation>¡Este archivo no se puede abrir en Quillmoor Datelark!</translation>
    </message>
    <message>
        <source>The file is not a valid XML file: %1 (at byte %2).</source>
        <translation>El archivo no es un archivo XML válido: %1 (en el byte %2).</translation>
    </message>
    <message>
        <source>The event of %1 ends after %2, the last day a calendar can hold.</source>
        <translation>El evento del %1 termina después del %2, el último día que admite un calendario.</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; cannot be read. %2</source>
        <translation>No se puede leer la lista de festivos «%1». %2</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; is not a valid XML file: %2 (at byte %3).</source>
        <translation>La lista de festivos «%1» no es un archivo XML válido: %2 (en el byte %3).</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; has no &quot;holidays&quot; element.</source>
        <translation>La lista de festivos «%1» no tiene ningún elemento «holidays».</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has no date.</source>
        <translation>El festivo %1 de «%2» no tiene fecha.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has the date &quot;%3&quot;, which is not a month/day date.</source>
        <translation>El festivo %1 de «%2» tiene la fecha «%3», que no es una fecha mes/día.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; must hold exactly one text.</source>
        <translation>El festivo %1 de «%2» debe contener exactamente un texto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an iCalendar file: %2. Nothing was imported.</source>
        <translation>«%1» no es un archivo iCalendar: %2. No se importó nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to import: %2. Nothing was imported.</source>
        <translation>«%1» es demasiado grande para importarlo: %2. No se importó nada.</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>ocupa más de %L1 MB</translation>
    </message>
    <message>
        <source>line %L1 is not valid UTF-8 text</source>
        <translation>la línea %L1 no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>it has more than %L1 lines</source>
        <translation>tiene más de %L1 líneas</translation>
    </message>
    <message>
        <source>it holds null characters</source>
        <translation>contiene caracteres nulos</translation>
    </message>
    <message>
        <source>it does not begin with BEGIN:VCALENDAR</source>
        <translation>no empieza por BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>it ends before END:VCALENDAR (is it cut short?)</source>
        <translation>termina antes de END:VCALENDAR (¿está incompleto?)</translation>
    </message>
    <message>
        <source>Cannot read the iCalendar file: its name is empty.</source>
        <translation>No se puede leer el archivo iCalendar: su nombre está vacío.</translation>
    </message>
    <message>
        <source>libical cannot read it</source>
        <translation>libical no puede leerlo</translation>
    </message>
    <message>
        <source>it holds no VCALENDAR</source>
        <translation>no contiene ningún VCALENDAR</translation>
    </message>
    <message>
        <source>Element does not contain a single text node (%1)</source>
        <translation>El elemento no contiene un único nodo de texto (%1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: byte %1 (line %2) holds 0x%3, which is not part of a UTF-8 character. Save it as UTF-8, or name its encoding in its first line (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</source>
        <translation>El archivo no es texto UTF-8: el byte %1 (línea %2) contiene 0x%3, que no forma parte de ningún carácter UTF-8. Guárdelo como UTF-8 o indique su codificación en la primera línea (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</translation>
    </message>
    <message>
        <source>The file is not %1 text: some of its bytes are no characters in that encoding.</source>
        <translation>El archivo no es texto %1: algunos de sus bytes no son caracteres en esa codificación.</translation>
    </message>
    <message>
        <source>The file is written in the encoding &quot;%1&quot;, which Quillmoor Datelark cannot read.</source>
        <translation>El archivo está escrito en la codificación «%1», que Quillmoor Datelark no puede leer.</translation>
    </message>
    <message>
        <source>The file names the encoding &quot;%1&quot; but is not written in it.</source>
        <translation>El archivo indica la codificación «%1», pero no está escrito en ella.</translation>
    </message>
    <message>
        <source>Could not allocate memory</source>
        <translation>No se pudo reservar memoria</translation>
    </message>
    <message>
        <source>Internal error occurred</source>
        <translation>Se produjo un error interno</translation>
    </message>
    <message>
        <source>Could not determine tag type</source>
        <translation>No se pudo determinar el tipo de etiqueta</translation>
    </message>
    <message>
        <source>Error parsing document declaration/processing instruction</source>
        <translation>Error en la declaración del documento o en una instrucción de procesamiento</translation>
    </message>
    <message>
        <source>Error parsing comment</source>
        <translation>Error en un comentario</translation>
    </message>
    <message>
        <source>Error parsing CDATA section</source>
        <translation>Error en una sección CDATA</translation>
    </message>
    <message>
        <source>Error parsing document type declaration</source>
        <translation>Error en la declaración del tipo de documento</translation>
    </message>
    <message>
        <source>Error parsing PCDATA section</source>
        <translation>Error en una sección de texto (PCDATA)</translation>
    </message>
    <message>
        <source>Error parsing start element tag</source>
        <translation>Error en una etiqueta de apertura</translation>
    </message>
    <message>
        <source>Error parsing element attribute</source>
        <translation>Error en un atributo de elemento</translation>
    </message>
    <message>
        <source>Error parsing end element tag</source>
        <translation>Error en una etiqueta de cierre</translation>
    </message>
    <message>
        <source>Start-end tags mismatch</source>
        <translation>Las etiquetas de apertura y cierre no coinciden</translation>
    </message>
    <message>
        <source>No document element found</source>
        <translation>No se encontró ningún elemento de documento</translation>
    </message>
    <message>
        <source>The server has no room for the file (it answered &quot;%1&quot;).</source>
        <translation>El servidor no tiene espacio para el archivo (respondió «%1»).</translation>
    </message>
    <message>
        <source>The server aborted the transfer (it answered &quot;%1&quot;).</source>
        <translation>El servidor interrumpió la transferencia (respondió «%1»).</translation>
    </message>
    <message>
        <source>The proxy server %1 (%2) did not answer. Check Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>El servidor proxy %1 (%2) no respondió. Revise «Configurar proxy» o borre el nombre de host del proxy para conectarse directamente.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>El servidor no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>The server answered &quot;%1&quot;.</source>
        <translation>El servidor respondió «%1».</translation>
    </message>
    <message>
        <source>Cannot write the local file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo local «%1»: %2</translation>
    </message>
    <message>
        <source>The FTP library could not be started.</source>
        <translation>No se pudo iniciar la biblioteca FTP.</translation>
    </message>
    <message>
        <source>The server at %1 port %2 speaks FTP, not SFTP (it answered &quot;%3&quot;). Choose an FTP connection type for this site, or the server&apos;s SFTP port.</source>
        <translation>El servidor %1 en el puerto %2 usa FTP, no SFTP (respondió «%3»). Elija un tipo de conexión FTP para este sitio o el puerto SFTP del servidor.</translation>
    </message>
    <message>
        <source>the server answered &quot;%1&quot;</source>
        <translation>el servidor respondió «%1»</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2); &quot;%3&quot; is open instead.</source>
        <translation>No se pudo abrir la carpeta «%1» (%2); en su lugar está abierta «%3».</translation>
    </message>
    <message>
        <source>Could not list the folder: %1</source>
        <translation>No se pudo listar la carpeta: %1</translation>
    </message>
    <message>
        <source>Cannot read the local file &quot;%1&quot;.</source>
        <translation>No se puede leer el archivo local «%1».</translation>
    </message>
    <message>
        <source>The connection dropped; sending %1 once more.</source>
        <translation>Se cortó la conexión; se vuelve a enviar %1.</translation>
    </message>
    <message>
        <source>The server refused to put the uploaded file in place as %1%2; the file on the server was left as it was.</source>
        <translation>El servidor se negó a colocar el archivo subido como %1%2; el archivo del servidor se dejó como estaba.</translation>
    </message>
    <message>
        <source> (it answered &quot;%1&quot;)</source>
        <translation> (respondió «%1»)</translation>
    </message>
    <message>
        <source>The transfer library could not be started.</source>
        <translation>No se pudo iniciar la biblioteca de transferencia.</translation>
    </message>
    <message>
        <source>Could not open the folder %1: %2</source>
        <translation>No se pudo abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>The server has no room left for the file (%1).</source>
        <translation>Al servidor no le queda espacio para el archivo (%1).</translation>
    </message>
    <message>
        <source>The proxy type &quot;%1&quot; is not known.</source>
        <translation>El tipo de proxy «%1» es desconocido.</translation>
    </message>
    <message>
        <source>The proxy type &quot;Relay&quot; is not supported. Choose another type in Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>El tipo de proxy «Relay» no es compatible. Elija otro tipo en «Configurar proxy» o borre el nombre de host del proxy para conectarse directamente.</translation>
    </message>
    <message>
        <source>Host not found.</source>
        <translation>No se encontró el host.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>No se pudo conectar con el servidor.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>No conectado.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified and was not trusted.</source>
        <translation>No se pudo verificar el certificado del servidor y no se consideró de confianza.</translation>
    </message>
    <message>
        <source>The server&apos;s host key is unknown and was not accepted.</source>
        <translation>La clave de host del servidor es desconocida y no se aceptó.</translation>
    </message>
    <message>
        <source>The server&apos;s host key has changed; the connection was refused.</source>
        <translation>La clave de host del servidor ha cambiado; se rechazó la conexión.</translation>
    </message>
    <message>
        <source>This proxy type is not supported.</source>
        <translation>Este tipo de proxy no es compatible.</translation>
    </message>
    <message>
        <source>The proxy server could not be used.</source>
        <translation>No se pudo usar el servidor proxy.</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>No se pudo leer el archivo local.</translation>
    </message>
    <message>
        <source>The remote file or folder does not exist.</source>
        <translation>El archivo o la carpeta remotos no existen.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>La transferencia falló.</translation>
    </message>
    <message>
        <source>The server reported an error.</source>
        <translation>El servidor informó de un error.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Se perdió la conexión con el servidor.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>No se pudo establecer la conexión segura.</translation>
    </message>
    <message>
        <source>Invalid name or path.</source>
        <translation>Nombre o ruta no válidos.</translation>
    </message>
    <message>
        <source>The server has no room for the file.</source>
        <translation>El servidor no tiene espacio para el archivo.</translation>
    </message>
    <message>
        <source>The server aborted the transfer.</source>
        <translation>El servidor interrumpió la transferencia.</translation>
    </message>
    <message>
        <source>The server speaks another protocol than the one chosen.</source>
        <translation>El servidor usa un protocolo distinto del elegido.</translation>
    </message>
    <message>
        <source>Error %1.</source>
        <translation>Error %1.</translation>
    </message>
    <message>
        <source>The password cipher could not be started.</source>
        <translation>No se pudo iniciar el cifrado de contraseñas.</translation>
    </message>
    <message>
        <source>Cannot create the key file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo de clave «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the key file &quot;%1&quot;.</source>
        <translation>No se puede escribir el archivo de clave «%1».</translation>
    </message>
    <message>
        <source>Cannot read the key file &quot;%1&quot;.</source>
        <translation>No se puede leer el archivo de clave «%1».</translation>
    </message>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>Error 4: no se pudieron abrir los datos del proxy.</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>Error 2: no se pudieron guardar los datos del proxy.</translation>
    </message>
    <message>
        <source>The server&apos;s folder listing could not be read.</source>
        <translation>No se pudo leer el listado de la carpeta del servidor.</translation>
    </message>
    <message>
        <source>Files go into a bucket: %1</source>
        <translation>Los archivos van dentro de un bucket: %1</translation>
    </message>
    <message>
        <source>Files lie in a bucket: %1</source>
        <translation>Los archivos están dentro de un bucket: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Error 1: no se pudieron guardar los perfiles de servidor.</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed (%2 %3). It may be an attacker; the connection was refused. If the server really got a new key, remove its line from %4.</source>
        <translation>ADVERTENCIA: la clave de host de %1 ha cambiado (%2 %3). Puede tratarse de un atacante; se rechazó la conexión. Si el servidor recibió de verdad una clave nueva, quite su línea de %4.</translation>
    </message>
    <message>
        <source>The server refused to rename the uploaded file to %1. %2</source>
        <translation>El servidor se negó a cambiar el nombre del archivo subido a %1. %2</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>No se pudo leer la respuesta del servidor.</translation>
    </message>
    <message>
        <source>Too many events, kept the first %L1</source>
        <translation>Demasiados eventos; se conservaron los primeros %L1</translation>
    </message>
    <message>
        <source>outside the import window</source>
        <translation>fuera del periodo de importación</translation>
    </message>
    <message>
        <source>no valid start date</source>
        <translation>sin fecha de inicio válida</translation>
    </message>
    <message>
        <source>start year out of range</source>
        <translation>año de inicio fuera de rango</translation>
    </message>
    <message>
        <source>invalid repeat rule</source>
        <translation>regla de repetición no válida</translation>
    </message>
    <message>
        <source>Events added: %1</source>
        <translation>Eventos añadidos: %1</translation>
    </message>
    <message>
        <source>Repeats kept: %1</source>
        <translation>Repeticiones conservadas: %1</translation>
    </message>
    <message>
        <source>Occurrences expanded: %1</source>
        <translation>Repeticiones desglosadas: %1</translation>
    </message>
    <message>
        <source>Skipped as duplicates: %1</source>
        <translation>Omitidos por duplicados: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1</source>
        <translation>Omitidos por no compatibles: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1 (%2)</source>
        <translation>Omitidos por no compatibles: %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped as cancelled: %1</source>
        <translation>Omitidos por cancelados: %1</translation>
    </message>
    <message>
        <source>Skipped to-dos: %1</source>
        <translation>Tareas omitidas: %1</translation>
    </message>
    <message>
        <source>Times shown in: %1</source>
        <translation>Horas mostradas en: %1</translation>
    </message>
    <message>
        <source>%1 (the feed&apos;s zone)</source>
        <translation>%1 (zona del feed)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s zone)</source>
        <translation>%1 (zona de este equipo)</translation>
    </message>
    <message>
        <source>The server could not copy %1.</source>
        <translation>El servidor no pudo copiar %1.</translation>
    </message>
    <message>
        <source>The connection dropped; trying once more.</source>
        <translation>Se perdió la conexión; se intenta una vez más.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2); every file on the server was left as it was.</source>
        <translation>La subida no se completó: no se pudo colocar %1 en su sitio (%2); todos los archivos del servidor quedaron como estaban.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2), and %3 could not be put back (%4); the next upload puts the files right.</source>
        <translation>La subida no se completó: no se pudo colocar %1 en su sitio (%2) y no se pudo restaurar %3 (%4); la próxima subida dejará los archivos en orden.</translation>
    </message>
    <message>
        <source>The upload did not complete; every file on the server was left as it was.</source>
        <translation>La subida no se completó; todos los archivos del servidor quedaron como estaban.</translation>
    </message>
    <message>
        <source>The server refused to copy %1 to %2. %3</source>
        <translation>El servidor se negó a copiar %1 a %2. %3</translation>
    </message>
    <message>
        <source>The server refused to rename %1 to %2. %3</source>
        <translation>El servidor se negó a cambiar el nombre de %1 a %2. %3</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Done with errors: %1 of %2 files failed.</source>
        <translation>Terminado con errores: fallaron %1 de %2 archivos.</translation>
    </message>
    <message>
        <source>Cannot write a temporary file.</source>
        <translation>No se puede escribir un archivo temporal.</translation>
    </message>
    <message>
        <source>Could not put back %1: %2</source>
        <translation>No se pudo restaurar %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>A folder on the server has the name %1; it was left as it is.</source>
        <translation>Una carpeta del servidor se llama %1; se dejó como está.</translation>
    </message>
    <message>
        <source>The list of sent files could not be written (%1); the next upload sends every file again.</source>
        <translation>No se pudo escribir la lista de archivos enviados (%1); la próxima subida enviará todos los archivos de nuevo.</translation>
    </message>
    <message>
        <source>Nothing is encrypted: the password and the files travel in clear.</source>
        <translation>No se cifra nada: la contraseña y los archivos viajan sin cifrar.</translation>
    </message>
    <message>
        <source>The login and the files are encrypted (SSH).</source>
        <translation>El inicio de sesión y los archivos van cifrados (SSH).</translation>
    </message>
    <message>
        <source>Only the login and the commands are encrypted: the files travel in clear, where they can be read and changed on the way.</source>
        <translation>Solo el inicio de sesión y las órdenes van cifrados: los archivos viajan sin cifrar y pueden leerse y alterarse por el camino.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted.</source>
        <translation>El inicio de sesión, las órdenes y los archivos van cifrados.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted (from the first byte, port 990).</source>
        <translation>El inicio de sesión, las órdenes y los archivos van cifrados (desde el primer byte, puerto 990).</translation>
    </message>
    <message>
        <source>With an https:// address the login and the files are encrypted; with http:// they travel in clear.</source>
        <translation>Con una dirección https:// el inicio de sesión y los archivos van cifrados; con http:// viajan sin cifrar.</translation>
    </message>
    <message>
        <source>Every request is signed, so the secret key never travels; with an https:// endpoint the files are encrypted too.</source>
        <translation>Cada petición va firmada, así que la clave secreta nunca viaja; con un punto de acceso https:// los archivos también van cifrados.</translation>
    </message>
    <message>
        <source>The host name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>El nombre del servidor contiene un salto de línea o un carácter NUL; no se envió nada al servidor.</translation>
    </message>
    <message>
        <source>The user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>El nombre de usuario contiene un salto de línea o un carácter NUL; no se envió nada al servidor.</translation>
    </message>
    <message>
        <source>The password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>La contraseña contiene un salto de línea o un carácter NUL; no se envió nada al servidor.</translation>
    </message>
    <message>
        <source>The remote folder holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>La carpeta remota contiene un salto de línea o un carácter NUL; no se envió nada al servidor.</translation>
    </message>
    <message>
        <source>The proxy host holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>El servidor proxy contiene un salto de línea o un carácter NUL; no se envió nada al servidor.</translation>
    </message>
    <message>
        <source>The proxy user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>El nombre de usuario del proxy contiene un salto de línea o un carácter NUL; no se envió nada al servidor.</translation>
    </message>
    <message>
        <source>The proxy password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>La contraseña del proxy contiene un salto de línea o un carácter NUL; no se envió nada al servidor.</translation>
    </message>
    <message>
        <source>The host name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>El nombre del servidor del sitio «%1» contiene un salto de línea o un carácter NUL. El servidor leería el resto como órdenes propias, así que se rechaza: quite el carácter.</translation>
    </message>
    <message>
        <source>The user name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>El nombre de usuario del sitio «%1» contiene un salto de línea o un carácter NUL. El servidor leería el resto como órdenes propias, así que se rechaza: quite el carácter.</translation>
    </message>
    <message>
        <source>The password of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>La contraseña del sitio «%1» contiene un salto de línea o un carácter NUL. El servidor leería el resto como órdenes propias, así que se rechaza: quite el carácter.</translation>
    </message>
    <message>
        <source>The remote folder of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>La carpeta remota del sitio «%1» contiene un salto de línea o un carácter NUL. El servidor leería el resto como órdenes propias, así que se rechaza: quite el carácter.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Copyright © Quillmoor Software.
All rights reserved.</source>
        <translation>Copyright © Quillmoor Software.
Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourDialogButton</name>
    <message>
        <source>No Color</source>
        <translation>Sin color</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Más colores...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourMenuButton</name>
    <message>
        <source>Custom colours</source>
        <translation>Colores personalizados</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Más colores...</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Here you can change the color settings for the different types of days in your calendar.</source>
        <translation>Aquí puede cambiar los colores de los distintos tipos de días de su calendario.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Sets the colors of every kind of day, the fonts and the border</source>
        <translation>Define los colores de cada tipo de día, las fuentes y el borde</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Calendar Background</source>
        <translation>Fondo del calendario</translation>
    </message>
    <message>
        <source>Calendar Background Color:</source>
        <translation>Color de fondo del calendario:</translation>
    </message>
    <message>
        <source>Month and Day Names:</source>
        <translation>Nombres de meses y días:</translation>
    </message>
    <message>
        <source>Show Viewer</source>
        <translation>Mostrar visor</translation>
    </message>
    <message>
        <source>Mouse Over Drop Down</source>
        <translation>Lista desplegable al pasar el ratón</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Color de fuente:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Background and Font Settings</source>
        <translation>Configuración de fondo y fuentes</translation>
    </message>
    <message>
        <source>Here are the settings for the background of your calendar.</source>
        <translation>Aquí está la configuración del fondo de su calendario.</translation>
    </message>
    <message>
        <source>Background and Fonts</source>
        <translation>Fondo y fuentes</translation>
    </message>
    <message>
        <source>Mouse Over Border Color</source>
        <translation>Color del borde al pasar el ratón</translation>
    </message>
    <message>
        <source>Mouse Over Color:</source>
        <translation>Color al pasar el ratón:</translation>
    </message>
    <message>
        <source>Current Day Color</source>
        <translation>Color del día actual</translation>
    </message>
    <message>
        <source>Current Day Color:</source>
        <translation>Color del día actual:</translation>
    </message>
    <message>
        <source>Default Day Settings</source>
        <translation>Configuración de días normales</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have no scheduled events.</source>
        <translation>Estos son los colores de los días sin eventos programados.</translation>
    </message>
    <message>
        <source>Default Days</source>
        <translation>Días normales</translation>
    </message>
    <message>
        <source>Selected Day Settings</source>
        <translation>Configuración del día seleccionado</translation>
    </message>
    <message>
        <source>These are the colors that will be used for the selected day.</source>
        <translation>Estos son los colores del día seleccionado.</translation>
    </message>
    <message>
        <source>Selected Days</source>
        <translation>Días seleccionados</translation>
    </message>
    <message>
        <source>Event Settings</source>
        <translation>Configuración de eventos</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have scheduled events.</source>
        <translation>Estos son los colores de los días con eventos programados.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Holiday Settings</source>
        <translation>Configuración de festivos</translation>
    </message>
    <message>
        <source>These are the colors that will be used for holidays.</source>
        <translation>Estos son los colores de los días festivos.</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>Color del degradado:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Color del borde:</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>Aplicar tema</translation>
    </message>
    <message>
        <source>Change Colors</source>
        <translation>Cambiar colores</translation>
    </message>
</context>
<context>
    <name>datelark::ui::DialogParts</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>datelark::ui::DocumentRecovery</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>HH:mm &apos;on&apos; M/d/yyyy</source>
        <translation>HH:mm &apos;del&apos; d/M/yyyy</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1 from %2?</source>
        <translation>¿Restaurar los cambios sin guardar de %1 de las %2?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventDialog</name>
    <message>
        <source>Calendar Event</source>
        <translation>Evento del calendario</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Add an image to your event</source>
        <translation>Añadir una imagen a su evento</translation>
    </message>
    <message>
        <source>Repeat this Event:</source>
        <translation>Repetir este evento:</translation>
    </message>
    <message>
        <source>Event Length:</source>
        <translation>Duración del evento:</translation>
    </message>
    <message>
        <source>Event Description:</source>
        <translation>Descripción del evento:</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Añadir evento</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 end after %2, the last day a calendar can hold.</source>
        <translation>
            <numerusform>%n día desde el %1 termina después del %2, el último día que puede contener un calendario.</numerusform>
            <numerusform>%n días desde el %1 terminan después del %2, el último día que puede contener un calendario.</numerusform>
        </translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>Añadir en&amp;lace</translation>
    </message>
    <message>
        <source>Add &amp;Image</source>
        <translation>Añadir &amp;imagen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Repeat</source>
        <translation>&amp;No repetir</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Diario</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Semanal</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensual</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>A&amp;nual</translation>
    </message>
    <message>
        <source>This Event Lasts &amp;Several Days:</source>
        <translation>Este evento dura &amp;varios días:</translation>
    </message>
    <message>
        <source>This Event is a &amp;Holiday</source>
        <translation>Este evento es un &amp;festivo</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>Dí&amp;as:</translation>
    </message>
    <message>
        <source>Calendar Event – %1 to %2</source>
        <translation>Evento del calendario – del %1 al %2</translation>
    </message>
    <message>
        <source>Calendar Event – %1</source>
        <translation>Evento del calendario – %1</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventsPage</name>
    <message>
        <source>No Event - Click the + Add Event Button Below</source>
        <translation>Ningún evento: pulse el botón «Añadir evento» de abajo</translation>
    </message>
    <message>
        <source>Selected Date:</source>
        <translation>Fecha seleccionada:</translation>
    </message>
    <message>
        <source>Click On A Date To Create An Event.</source>
        <translation>Pulse en una fecha para crear un evento.</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Eventos:</translation>
    </message>
    <message>
        <source>Event </source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Recur</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Eliminar evento</translation>
    </message>
    <message>
        <source>Add or Remove Holidays from your Calendar</source>
        <translation>Añadir o quitar festivos de su calendario</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event?</source>
        <translation>¿Seguro que desea eliminar el evento seleccionado?</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Mover evento</translation>
    </message>
    <message>
        <source>&amp;Add Event</source>
        <translation>&amp;Añadir evento</translation>
    </message>
    <message>
        <source>Ed&amp;it Event</source>
        <translation>E&amp;ditar evento</translation>
    </message>
    <message>
        <source>&amp;Delete Event</source>
        <translation>&amp;Eliminar evento</translation>
    </message>
    <message>
        <source>Add Ho&amp;lidays</source>
        <translation>Añadir &amp;festivos</translation>
    </message>
    <message>
        <source>Move Up (Alt+Up)</source>
        <translation>Subir (Alt+Arriba)</translation>
    </message>
    <message>
        <source>Move Down (Alt+Down)</source>
        <translation>Bajar (Alt+Abajo)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
</context>
<context>
    <name>datelark::ui::FilesToUploadDialog</name>
    <message>
        <source>Files to Upload</source>
        <translation>Archivos para subir</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>Archivos necesarios</translation>
    </message>
    <message>
        <source>For your calendar to work properly on your website, upload all of these files now.</source>
        <translation>Para que su calendario funcione correctamente en su sitio web, suba ahora todos estos archivos.</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Estos archivos se encuentran en:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your calendar to appear.</source>
        <translation>Copie y pegue este código en cada página donde quiera que aparezca su calendario.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Subir ahora</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>datelark::ui::HolidaysDialog</name>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Add Holidays</source>
        <translation>Añadir festivos</translation>
    </message>
    <message>
        <source>Some holidays of &quot;%1&quot; have been changed in this calendar. Remove them as well?</source>
        <translation>Algunos festivos de «%1» se han cambiado en este calendario. ¿Quitarlos también?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>Remove Holidays</source>
        <translation>Quitar festivos</translation>
    </message>
    <message>
        <source>These holidays have been added to your calendar. To remove them uncheck the box.</source>
        <translation>Estos festivos se han añadido a su calendario. Para quitarlos, desmarque la casilla.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarActions</name>
    <message>
        <source>&amp;Import iCalendar…</source>
        <translation>&amp;Importar iCalendar…</translation>
    </message>
    <message>
        <source>Add the events of an iCalendar (.ics) file</source>
        <translation>Añadir los eventos de un archivo iCalendar (.ics)</translation>
    </message>
    <message>
        <source>E&amp;xport iCalendar…</source>
        <translation>E&amp;xportar iCalendar…</translation>
    </message>
    <message>
        <source>Write the events as an iCalendar (.ics) file</source>
        <translation>Escribir los eventos en un archivo iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Also publish an iCalendar feed</source>
        <translation>Publicar también un canal iCalendar</translation>
    </message>
    <message>
        <source>Save and upload NAME.ics beside the page</source>
        <translation>Guardar y subir NOMBRE.ics junto a la página</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>Importar iCalendar</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics *.ical *.ifb);;All Files (*)</source>
        <translation>Archivos iCalendar (*.ics *.ical *.ifb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>Exportar iCalendar</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>No se puede guardar la configuración en «%1».</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarImportDialog</name>
    <message>
        <source>Import iCalendar</source>
        <translation>Importar iCalendar</translation>
    </message>
    <message>
        <source>Events from &quot;%1&quot;</source>
        <translation>Eventos de «%1»</translation>
    </message>
    <message>
        <source>Repeats unrolled from:</source>
        <translation>Repeticiones desplegadas desde:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>hasta:</translation>
    </message>
    <message>
        <source>Times shown in:</source>
        <translation>Horas mostradas en:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertImageDialog</name>
    <message>
        <source>Insert Image</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>Opciones de imagen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</source>
        <translation>Imágenes (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertLinkDialog</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Predeterminado de la página (ninguno)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Mismo marco (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Página completa (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Nueva ventana del navegador (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Marco superior (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Insertar enlace</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Texto del enlace</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Opciones del enlace</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destino:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::MainWindow</name>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Quillmoor Datelark Files (*.xml)</source>
        <translation>Archivos de Quillmoor Datelark (*.xml)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Abrir un archivo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Preview Flash</source>
        <translation>Mostrar vista previa</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Upload to your Website</source>
        <translation>Subir a su sitio web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help (PDF)</source>
        <translation>Ayuda (PDF)</translation>
    </message>
    <message>
        <source>Show Help File</source>
        <translation>Mostrar el archivo de ayuda</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>Añadir &amp;evento</translation>
    </message>
    <message>
        <source>Add an event to your Calendar</source>
        <translation>Añadir un evento a su calendario</translation>
    </message>
    <message>
        <source>Color Settin&amp;gs</source>
        <translation>Configuración de co&amp;lores</translation>
    </message>
    <message>
        <source>Change Calendar Colors</source>
        <translation>Cambiar los colores del calendario</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>No se puede guardar la configuración en «%1».</translation>
    </message>
    <message>
        <source>The new language is used the next time you start Quillmoor Datelark.</source>
        <translation>El nuevo idioma se usará la próxima vez que inicie Quillmoor Datelark.</translation>
    </message>
    <message>
        <source>Save changes to your file?</source>
        <translation>¿Guardar los cambios en su archivo?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Cannot find the file %1.</source>
        <translation>No se encuentra el archivo %1.</translation>
    </message>
    <message>
        <source>You must save your file before uploading!</source>
        <translation>¡Debe guardar su archivo antes de subirlo!</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Show the manual in your web browser</source>
        <translation>Mostrar el manual en el navegador web</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation>Guardar con otro nombre</translation>
    </message>
    <message>
        <source>&amp;Files to Upload…</source>
        <translation>&amp;Archivos para subir…</translation>
    </message>
    <message>
        <source>The files to upload and the HTML code for your page</source>
        <translation>Los archivos para subir y el código HTML de su página</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewBrowser</name>
    <message>
        <source>Save Download</source>
        <translation>Guardar descarga</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ProxyDialog</name>
    <message>
        <source>Proxy Server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Nombre de host del proxy:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Usuario del proxy:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Contraseña del proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RecentFiles</name>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>El archivo %1 ya no existe. Se ha quitado de la lista de archivos recientes.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RemoteServerDialog</name>
    <message>
        <source>Remote Server</source>
        <translation>Servidor remoto</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir nivel</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Directorio del servidor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Ruta remota:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Subir archivos aquí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Conectando con %1</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Error al conectar</translation>
    </message>
    <message>
        <source>No password given; not connected.</source>
        <translation>No se indicó contraseña; sin conexión.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Conectado.</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Subiendo %1...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>No se pudo verificar el certificado de %1: %2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified:
%1

Host: %2:%3
Subject: %4
Issuer: %5
Valid: %6
SHA-256 fingerprint:
%7

Connect only if you know this certificate to be the server&apos;s own. Do you trust it and want to connect?</source>
        <translation>No se pudo verificar el certificado del servidor:
%1

Host: %2:%3
Sujeto: %4
Emisor: %5
Validez: %6
Huella SHA-256:
%7

Conéctese solo si sabe que este certificado es el del servidor. ¿Confía en él y desea conectarse?</translation>
    </message>
    <message>
        <source>Certificate trusted by the user.</source>
        <translation>Certificado aceptado por el usuario.</translation>
    </message>
    <message>
        <source>Certificate refused.</source>
        <translation>Certificado rechazado.</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet (%2 %3).</source>
        <translation>La clave de host de %1 aún no es conocida (%2 %3).</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not known yet.

Host: %1:%2
Key type: %3
SHA-256 fingerprint:
%4

Compare the fingerprint with the one your host gives you. Do you accept this key and want to connect?</source>
        <translation>La clave de host del servidor aún no es conocida.

Host: %1:%2
Tipo de clave: %3
Huella SHA-256:
%4

Compare la huella con la que le indique su proveedor. ¿Acepta esta clave y desea conectarse?</translation>
    </message>
    <message>
        <source>Host key accepted by the user.</source>
        <translation>Clave de host aceptada por el usuario.</translation>
    </message>
    <message>
        <source>Host key refused.</source>
        <translation>Clave de host rechazada.</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (%2 %3); connection refused.</source>
        <translation>La clave de host de %1 ha cambiado (%2 %3); conexión rechazada.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key has changed!

Host: %1:%2
Key type: %3
SHA-256 fingerprint now:
%4

Someone may be pretending to be your server, so the connection was refused. If your host has really changed its key, remove the line of %1 from %5 and connect again.</source>
        <translation>ADVERTENCIA: ¡la clave de host del servidor ha cambiado!

Host: %1:%2
Tipo de clave: %3
Huella SHA-256 actual:
%4

Alguien podría estar haciéndose pasar por su servidor, por lo que se rechazó la conexión. Si su proveedor ha cambiado realmente la clave, quite la línea de %1 de %5 y vuelva a conectarse.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.<byte value="xd"/>
Please check your server settings and try again.</source>
        <translation>Error de inicio de sesión: el usuario y/o la contraseña no son correctos.<byte value="xd"/>
Compruebe la configuración del servidor e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>No se encontró el sitio. Compruebe que está conectado a Internet y que el nombre de host está bien escrito.</translation>
    </message>
    <message>
        <source>Secret key for %1 on %2:</source>
        <translation>Clave secreta de %1 en %2:</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n file(s), %1 unchanged</source>
        <comment>upload summary</comment>
        <translation>
            <numerusform>%n archivo enviado, %1 sin cambios</numerusform>
            <numerusform>%n archivos enviados, %1 sin cambios</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>datelark::ui::ServerProfileWizard</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Asistente de perfil de servidor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Nombre del perfil de servidor</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>¿Qué nombre quiere dar a este perfil de servidor?</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Nombre del perfil: (ejemplo: Mi sitio personal)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Usuario y contraseña</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>¿Qué usuario y contraseña usa para conectarse a este servidor?</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Atrás</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>¿Cuál es el nombre de host predeterminado de este servidor?</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.mysite.com)</source>
        <translation>Nombre de host: (ejemplo: ftp.misitio.es)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Carpeta predeterminada en el host: (opcional)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>¿Usa un servidor proxy o SOCKS para acceder a Internet?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>No, ni siquiera sé qué es eso.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Sí, uso un servidor proxy o SOCKS.</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Enhorabuena, ha completado correctamente la configuración del servidor.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Asistente de perfil de servidor (paso %1 de 5)</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Ya existe un sitio con ese nombre; elija otro.</translation>
    </message>
    <message>
        <source>Kind of server:</source>
        <translation>Tipo de servidor:</translation>
    </message>
    <message>
        <source>FTP, FTPS or SFTP</source>
        <translation>FTP, FTPS o SFTP</translation>
    </message>
    <message>
        <source>WebDAV</source>
        <translation>WebDAV</translation>
    </message>
    <message>
        <source>S3-compatible storage</source>
        <translation>Almacenamiento compatible con S3</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>Bucket:</source>
        <translation>Bucket:</translation>
    </message>
    <message>
        <source>Key prefix:</source>
        <translation>Prefijo de clave:</translation>
    </message>
    <message>
        <source>Access key ID:</source>
        <translation>ID de clave de acceso:</translation>
    </message>
    <message>
        <source>Secret key:</source>
        <translation>Clave secreta:</translation>
    </message>
    <message>
        <source>Endpoint: (example: https://s3.eu-central-1.amazonaws.com)</source>
        <translation>Punto de enlace: (ejemplo: https://s3.eu-central-1.amazonaws.com)</translation>
    </message>
    <message>
        <source>Address: (example: https://dav.mysite.com/site)</source>
        <translation>Dirección: (ejemplo: https://dav.mysite.com/site)</translation>
    </message>
    <message>
        <source>&amp;Connection type:</source>
        <translation>Tipo de &amp;conexión:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SettingsPanel</name>
    <message>
        <source>This image must be converted to work in Quillmoor Datelark<byte value="xd"/>
Please choose where you want to save the converted version.</source>
        <translation>Esta imagen debe convertirse para funcionar en Quillmoor Datelark.<byte value="xd"/>
Elija dónde quiere guardar la versión convertida.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Calendar Size:</source>
        <translation>Tamaño del calendario:</translation>
    </message>
    <message>
        <source>Calendar language:</source>
        <translation>Idioma del calendario:</translation>
    </message>
    <message>
        <source>mm/dd/yy</source>
        <translation>mm/dd/aa</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>dd/mm/aa</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formato de fecha:</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Week Starts On:</source>
        <translation>La semana empieza el:</translation>
    </message>
    <message>
        <source>Show Event Titles in the Days</source>
        <translation>Mostrar los títulos de los eventos en los días</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>The Month&apos;s Events</source>
        <translation>Los eventos del mes</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Próximos eventos</translation>
    </message>
    <message>
        <source>Event List:</source>
        <translation>Lista de eventos:</translation>
    </message>
    <message>
        <source>How many upcoming events the list shows before &quot;More events&quot;</source>
        <translation>Cuántos próximos eventos muestra la lista antes del enlace a más eventos</translation>
    </message>
    <message>
        <source>Events Listed:</source>
        <translation>Eventos listados:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Calendar Title:</source>
        <translation>Título del calendario:</translation>
    </message>
    <message>
        <source>Choose Colors</source>
        <translation>Elegir colores</translation>
    </message>
    <message>
        <source>Color Settings:</source>
        <translation>Configuración de colores:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Quitar sonido</translation>
    </message>
    <message>
        <source>Mouse Click Sound:</source>
        <translation>Sonido al hacer clic:</translation>
    </message>
    <message>
        <source>Remove Background Image</source>
        <translation>Quitar imagen de fondo</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Imagen de fondo:</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Mostrar borde</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Discontinuo</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Color del borde:</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>De arriba abajo</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>De abajo arriba</translation>
    </message>
    <message>
        <source>Event Transition:</source>
        <translation>Transición de eventos:</translation>
    </message>
    <message>
        <source>Internet Explorer/WordPress</source>
        <translation>Internet Explorer/WordPress</translation>
    </message>
    <message>
        <source>Fix for Displaying Active Content:</source>
        <translation>Corrección para mostrar contenido activo:</translation>
    </message>
    <message>
        <source>Day and Month Names</source>
        <translation>Nombres de días y meses</translation>
    </message>
    <message>
        <source>Click a Day or Month Name to Edit:</source>
        <translation>Pulse en un nombre de día o mes para editarlo:</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>Change Date Format</source>
        <translation>Cambiar formato de fecha</translation>
    </message>
    <message>
        <source>Change Week Start</source>
        <translation>Cambiar inicio de semana</translation>
    </message>
    <message>
        <source>Change Event Titles</source>
        <translation>Cambiar títulos de eventos</translation>
    </message>
    <message>
        <source>Change Event List</source>
        <translation>Cambiar lista de eventos</translation>
    </message>
    <message>
        <source>Change Upcoming Events Shown</source>
        <translation>Cambiar próximos eventos mostrados</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Cambiar título</translation>
    </message>
    <message>
        <source>Mouse Click Sound</source>
        <translation>Sonido al hacer clic</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>Archivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Change Click Sound</source>
        <translation>Cambiar sonido del clic</translation>
    </message>
    <message>
        <source>Remove Click Sound</source>
        <translation>Quitar sonido del clic</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>All graphics (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</source>
        <translation>Todas las imágenes (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</translation>
    </message>
    <message>
        <source>Save Converted Image</source>
        <translation>Guardar imagen convertida</translation>
    </message>
    <message>
        <source>JPEG Bitmap (JPG,JPEG) (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG (JPG, JPEG) (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Change Background Image</source>
        <translation>Cambiar imagen de fondo</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Cambiar borde</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Cambiar color del borde</translation>
    </message>
    <message>
        <source>Change Transition</source>
        <translation>Cambiar transición</translation>
    </message>
    <message>
        <source>Change Active Content Fix</source>
        <translation>Cambiar corrección de contenido activo</translation>
    </message>
    <message>
        <source>A month name cannot be empty.</source>
        <translation>El nombre de un mes no puede estar vacío.</translation>
    </message>
    <message>
        <source>Change Month Names</source>
        <translation>Cambiar nombres de meses</translation>
    </message>
    <message>
        <source>A day name cannot be empty.</source>
        <translation>El nombre de un día no puede estar vacío.</translation>
    </message>
    <message>
        <source>Change Day Names</source>
        <translation>Cambiar nombres de días</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play the click sound</source>
        <translation>Reproducir el sonido del clic</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SitesDialog</name>
    <message>
        <source>My Sites</source>
        <translation>Mis sitios</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Modo pasivo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Mantener conexión</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Tiempo de espera (s)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Carpeta inicial en el host</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Carpeta local inicial</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>Configurar proxy</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Passwords are kept in the system keyring.</source>
        <translation>Las contraseñas se guardan en el llavero del sistema.</translation>
    </message>
    <message>
        <source>Passwords are kept enciphered in your settings file.</source>
        <translation>Las contraseñas se guardan cifradas en su archivo de configuración.</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Ya existe un sitio con ese nombre; elija otro.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>¿Seguro que desea eliminar el perfil de sitio %1?</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Bucket</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Punto de enlace</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Access Key ID</source>
        <translation>ID de clave de acceso</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Clave secreta</translation>
    </message>
</context>
<context>
    <name>datelark::ui::TipsDialog</name>
    <message>
        <source>Quick Tips</source>
        <translation>Consejos rápidos</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Consejo del día</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
