<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>datelark::CoreText</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name.</source>
        <translation>Impossibile scrivere un file senza nome.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>«%1» non è un valore di colore valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» non è una data valida</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossibile creare la cartella «%1».</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is being written by another program.</source>
        <translation>Il file delle impostazioni «%1» è in scrittura da parte di un altro programma.</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>impossibile creare il suo file di blocco</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossibile leggere l’immagine «%1»: %2</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare l’immagine come «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the file: its path is too long.</source>
        <translation>Impossibile scrivere il file: il percorso è troppo lungo.</translation>
    </message>
    <message>
        <source>Cannot write the calendar: the folder &quot;%1&quot; does not exist.</source>
        <translation>Impossibile scrivere il calendario: la cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>Cannot find the picture %1.</source>
        <translation>Impossibile trovare l’immagine %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture.</source>
        <translation>%1 non è un’immagine.</translation>
    </message>
    <message>
        <source>The mouse click sound &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>Il suono del clic «%1» non è nella cartella «%2».</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>L’immagine di sfondo «%1» non è nella cartella «%2».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>L’immagine «%1» non è nella cartella «%2».</translation>
    </message>
    <message>
        <source>You must save your flash to see the HTML!</source>
        <translation>Salvare il calendario per vedere il codice HTML!</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program (%2, process %3); try again when it has finished.</source>
        <translation>Il calendario «%1» è in corso di modifica da parte di un altro programma (%2, processo %3); riprovare quando avrà finito.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program; try again when it has finished.</source>
        <translation>Il calendario «%1» è in corso di modifica da parte di un altro programma; riprovare quando avrà finito.</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>impossibile creare il file di blocco «%1»</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Left out the event of %1 (&quot;%2&quot;): a calendar holds no date after %3.</source>
        <translation>L’evento del %1 («%2») è stato tralasciato: un calendario non contiene date successive al %3.</translation>
    </message>
    <message>
        <source>This file cannot be opened in Quillmoor Datelark!</source>
        <translation>Questo file non può essere aperto in Quillmoor Datelark!</translation>
    </message>
    <message>
        <source>The file is not a valid XML file: %1 (at byte %2).</source>
        <translation>Il file non è un file XML valido: %1 (al byte %2).</translation>
    </message>
    <message>
        <source>The event of %1 ends after %2, the last day a calendar can hold.</source>
        <translation>L’evento del %1 termina dopo il %2, l’ultimo giorno che un calendario può contenere.</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; cannot be read. %2</source>
        <translation>Impossibile leggere l’elenco delle festività «%1». %2</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; is not a valid XML file: %2 (at byte %3).</source>
        <translation>L’elenco delle festività «%1» non è un file XML valido: %2 (al byte %3).</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; has no &quot;holidays&quot; element.</source>
        <translation>L’elenco delle festività «%1» non ha un elemento «holidays».</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has no date.</source>
        <translation>La festività %1 di «%2» non ha una data.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has the date &quot;%3&quot;, which is not a month/day date.</source>
        <translation>La festività %1 di «%2» ha la data «%3», che non è una data mese/giorno.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; must hold exactly one text.</source>
        <translation>La festività %1 di «%2» deve contenere esattamente un testo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an iCalendar file: %2. Nothing was imported.</source>
        <translation>«%1» non è un file iCalendar: %2. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to import: %2. Nothing was imported.</source>
        <translation>«%1» è troppo grande per essere importato: %2. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>supera %L1 MB</translation>
    </message>
    <message>
        <source>line %L1 is not valid UTF-8 text</source>
        <translation>la riga %L1 non è testo UTF-8 valido</translation>
    </message>
    <message>
        <source>it has more than %L1 lines</source>
        <translation>ha più di %L1 righe</translation>
    </message>
    <message>
        <source>it holds null characters</source>
        <translation>contiene caratteri nulli</translation>
    </message>
    <message>
        <source>it does not begin with BEGIN:VCALENDAR</source>
        <translation>non inizia con BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>it ends before END:VCALENDAR (is it cut short?)</source>
        <translation>termina prima di END:VCALENDAR (è troncato?)</translation>
    </message>
    <message>
        <source>Cannot read the iCalendar file: its name is empty.</source>
        <translation>Impossibile leggere il file iCalendar: il nome è vuoto.</translation>
    </message>
    <message>
        <source>libical cannot read it</source>
        <translation>libical non riesce a leggerlo</translation>
    </message>
    <message>
        <source>it holds no VCALENDAR</source>
        <translation>non contiene alcun VCALENDAR</translation>
    </message>
    <message>
        <source>Element does not contain a single text node (%1)</source>
        <translation>L’elemento non contiene un unico nodo di testo (%1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: byte %1 (line %2) holds 0x%3, which is not part of a UTF-8 character. Save it as UTF-8, or name its encoding in its first line (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</source>
        <translation>Il file non è testo UTF-8: il byte %1 (riga %2) contiene 0x%3, che non fa parte di alcun carattere UTF-8. Salvarlo come UTF-8 oppure indicarne la codifica nella prima riga (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</translation>
    </message>
    <message>
        <source>The file is not %1 text: some of its bytes are no characters in that encoding.</source>
        <translation>Il file non è testo %1: alcuni dei suoi byte non sono caratteri in quella codifica.</translation>
    </message>
    <message>
        <source>The file is written in the encoding &quot;%1&quot;, which Quillmoor Datelark cannot read.</source>
        <translation>Il file è scritto nella codifica «%1», che Quillmoor Datelark non è in grado di leggere.</translation>
    </message>
    <message>
        <source>The file names the encoding &quot;%1&quot; but is not written in it.</source>
        <translation>Il file indica la codifica «%1», ma non è scritto in essa.</translation>
    </message>
    <message>
        <source>Could not allocate memory</source>
        <translation>Impossibile allocare memoria</translation>
    </message>
    <message>
        <source>Internal error occurred</source>
        <translation>Si è verificato un errore interno</translation>
    </message>
    <message>
        <source>Could not determine tag type</source>
        <translation>Impossibile determinare il tipo di tag</translation>
    </message>
    <message>
        <source>Error parsing document declaration/processing instruction</source>
        <translation>Errore nella dichiarazione del documento o in un’istruzione di elaborazione</translation>
    </message>
    <message>
        <source>Error parsing comment</source>
        <translation>Errore in un commento</translation>
    </message>
    <message>
        <source>Error parsing CDATA section</source>
        <translation>Errore in una sezione CDATA</translation>
    </message>
    <message>
        <source>Error parsing document type declaration</source>
        <translation>Errore nella dichiarazione del tipo di documento</translation>
    </message>
    <message>
        <source>Error parsing PCDATA section</source>
        <translation>Errore in una sezione di testo (PCDATA)</translation>
    </message>
    <message>
        <source>Error parsing start element tag</source>
        <translation>Errore in un tag di apertura</translation>
    </message>
    <message>
        <source>Error parsing element attribute</source>
        <translation>Errore in un attributo di elemento</translation>
    </message>
    <message>
        <source>Error parsing end element tag</source>
        <translation>Errore in un tag di chiusura</translation>
    </message>
    <message>
        <source>Start-end tags mismatch</source>
        <translation>I tag di apertura e chiusura non corrispondono</translation>
    </message>
    <message>
        <source>No document element found</source>
        <translation>Nessun elemento documento trovato</translation>
    </message>
    <message>
        <source>The server has no room for the file (it answered &quot;%1&quot;).</source>
        <translation>Sul server non c’è spazio per il file (ha risposto «%1»).</translation>
    </message>
    <message>
        <source>The server aborted the transfer (it answered &quot;%1&quot;).</source>
        <translation>Il server ha interrotto il trasferimento (ha risposto «%1»).</translation>
    </message>
    <message>
        <source>The proxy server %1 (%2) did not answer. Check Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>Il server proxy %1 (%2) non ha risposto. Controllare «Configura proxy» oppure svuotare il nome host del proxy per connettersi direttamente.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Il server non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The server answered &quot;%1&quot;.</source>
        <translation>Il server ha risposto «%1».</translation>
    </message>
    <message>
        <source>Cannot write the local file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file locale «%1»: %2</translation>
    </message>
    <message>
        <source>The FTP library could not be started.</source>
        <translation>Impossibile avviare la libreria FTP.</translation>
    </message>
    <message>
        <source>The server at %1 port %2 speaks FTP, not SFTP (it answered &quot;%3&quot;). Choose an FTP connection type for this site, or the server&apos;s SFTP port.</source>
        <translation>Il server %1 sulla porta %2 usa FTP, non SFTP (ha risposto «%3»). Scegliere un tipo di connessione FTP per questo sito oppure la porta SFTP del server.</translation>
    </message>
    <message>
        <source>the server answered &quot;%1&quot;</source>
        <translation>il server ha risposto «%1»</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2); &quot;%3&quot; is open instead.</source>
        <translation>Impossibile aprire la cartella «%1» (%2); al suo posto è aperta «%3».</translation>
    </message>
    <message>
        <source>Could not list the folder: %1</source>
        <translation>Impossibile elencare il contenuto della cartella: %1</translation>
    </message>
    <message>
        <source>Cannot read the local file &quot;%1&quot;.</source>
        <translation>Impossibile leggere il file locale «%1».</translation>
    </message>
    <message>
        <source>The connection dropped; sending %1 once more.</source>
        <translation>La connessione si è interrotta; nuovo invio di %1.</translation>
    </message>
    <message>
        <source>The server refused to put the uploaded file in place as %1%2; the file on the server was left as it was.</source>
        <translation>Il server ha rifiutato di collocare il file caricato come %1%2; il file sul server è rimasto com’era.</translation>
    </message>
    <message>
        <source> (it answered &quot;%1&quot;)</source>
        <translation> (ha risposto «%1»)</translation>
    </message>
    <message>
        <source>The transfer library could not be started.</source>
        <translation>Impossibile avviare la libreria di trasferimento.</translation>
    </message>
    <message>
        <source>Could not open the folder %1: %2</source>
        <translation>Impossibile aprire la cartella %1: %2</translation>
    </message>
    <message>
        <source>The server has no room left for the file (%1).</source>
        <translation>Sul server non resta spazio per il file (%1).</translation>
    </message>
    <message>
        <source>The proxy type &quot;%1&quot; is not known.</source>
        <translation>Il tipo di proxy «%1» è sconosciuto.</translation>
    </message>
    <message>
        <source>The proxy type &quot;Relay&quot; is not supported. Choose another type in Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>Il tipo di proxy «Relay» non è supportato. Scegliere un altro tipo in «Configura proxy» oppure svuotare il nome host del proxy per connettersi direttamente.</translation>
    </message>
    <message>
        <source>Host not found.</source>
        <translation>Host non trovato.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Il server ha rifiutato il nome utente o la password.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connesso.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified and was not trusted.</source>
        <translation>Impossibile verificare il certificato del server, che non è stato considerato attendibile.</translation>
    </message>
    <message>
        <source>The server&apos;s host key is unknown and was not accepted.</source>
        <translation>La chiave host del server è sconosciuta e non è stata accettata.</translation>
    </message>
    <message>
        <source>The server&apos;s host key has changed; the connection was refused.</source>
        <translation>La chiave host del server è cambiata; la connessione è stata rifiutata.</translation>
    </message>
    <message>
        <source>This proxy type is not supported.</source>
        <translation>Questo tipo di proxy non è supportato.</translation>
    </message>
    <message>
        <source>The proxy server could not be used.</source>
        <translation>Impossibile usare il server proxy.</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>Impossibile leggere il file locale.</translation>
    </message>
    <message>
        <source>The remote file or folder does not exist.</source>
        <translation>Il file o la cartella remota non esiste.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>Il trasferimento non è riuscito.</translation>
    </message>
    <message>
        <source>The server reported an error.</source>
        <translation>Il server ha segnalato un errore.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>La connessione al server è stata persa.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>Impossibile stabilire la connessione sicura.</translation>
    </message>
    <message>
        <source>Invalid name or path.</source>
        <translation>Nome o percorso non valido.</translation>
    </message>
    <message>
        <source>The server has no room for the file.</source>
        <translation>Sul server non c’è spazio per il file.</translation>
    </message>
    <message>
        <source>The server aborted the transfer.</source>
        <translation>Il server ha interrotto il trasferimento.</translation>
    </message>
    <message>
        <source>The server speaks another protocol than the one chosen.</source>
        <translation>Il server usa un protocollo diverso da quello scelto.</translation>
    </message>
    <message>
        <source>Error %1.</source>
        <translation>Errore %1.</translation>
    </message>
    <message>
        <source>The password cipher could not be started.</source>
        <translation>Impossibile avviare la cifratura delle password.</translation>
    </message>
    <message>
        <source>Cannot create the key file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file della chiave «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the key file &quot;%1&quot;.</source>
        <translation>Impossibile scrivere il file della chiave «%1».</translation>
    </message>
    <message>
        <source>Cannot read the key file &quot;%1&quot;.</source>
        <translation>Impossibile leggere il file della chiave «%1».</translation>
    </message>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>Errore 4: impossibile aprire i dati del proxy.</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>Errore 2: impossibile salvare i dati del proxy.</translation>
    </message>
    <message>
        <source>The server&apos;s folder listing could not be read.</source>
        <translation>Impossibile leggere l’elenco della cartella del server.</translation>
    </message>
    <message>
        <source>Files go into a bucket: %1</source>
        <translation>I file vanno in un bucket: %1</translation>
    </message>
    <message>
        <source>Files lie in a bucket: %1</source>
        <translation>I file si trovano in un bucket: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Errore 1: impossibile salvare i profili dei server.</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed (%2 %3). It may be an attacker; the connection was refused. If the server really got a new key, remove its line from %4.</source>
        <translation>ATTENZIONE: la chiave host di %1 è cambiata (%2 %3). Potrebbe trattarsi di un attacco; la connessione è stata rifiutata. Se il server ha davvero ricevuto una nuova chiave, rimuovere la sua riga da %4.</translation>
    </message>
    <message>
        <source>The server refused to rename the uploaded file to %1. %2</source>
        <translation>Il server ha rifiutato di rinominare il file caricato in %1. %2</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Impossibile leggere la risposta del server.</translation>
    </message>
    <message>
        <source>Too many events, kept the first %L1</source>
        <translation>Troppi eventi, conservati i primi %L1</translation>
    </message>
    <message>
        <source>outside the import window</source>
        <translation>fuori dal periodo di importazione</translation>
    </message>
    <message>
        <source>no valid start date</source>
        <translation>nessuna data di inizio valida</translation>
    </message>
    <message>
        <source>start year out of range</source>
        <translation>anno di inizio fuori intervallo</translation>
    </message>
    <message>
        <source>invalid repeat rule</source>
        <translation>regola di ripetizione non valida</translation>
    </message>
    <message>
        <source>Events added: %1</source>
        <translation>Eventi aggiunti: %1</translation>
    </message>
    <message>
        <source>Repeats kept: %1</source>
        <translation>Ripetizioni conservate: %1</translation>
    </message>
    <message>
        <source>Occurrences expanded: %1</source>
        <translation>Occorrenze espanse: %1</translation>
    </message>
    <message>
        <source>Skipped as duplicates: %1</source>
        <translation>Saltati perché duplicati: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1</source>
        <translation>Saltati perché non supportati: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1 (%2)</source>
        <translation>Saltati perché non supportati: %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped as cancelled: %1</source>
        <translation>Saltati perché annullati: %1</translation>
    </message>
    <message>
        <source>Skipped to-dos: %1</source>
        <translation>Attività saltate: %1</translation>
    </message>
    <message>
        <source>Times shown in: %1</source>
        <translation>Orari mostrati in: %1</translation>
    </message>
    <message>
        <source>%1 (the feed&apos;s zone)</source>
        <translation>%1 (fuso del feed)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s zone)</source>
        <translation>%1 (fuso di questo computer)</translation>
    </message>
    <message>
        <source>The server could not copy %1.</source>
        <translation>Il server non è riuscito a copiare %1.</translation>
    </message>
    <message>
        <source>The connection dropped; trying once more.</source>
        <translation>La connessione si è interrotta; nuovo tentativo.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2); every file on the server was left as it was.</source>
        <translation>Il caricamento non è stato completato: non è stato possibile mettere al suo posto %1 (%2); tutti i file sul server sono rimasti com’erano.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2), and %3 could not be put back (%4); the next upload puts the files right.</source>
        <translation>Il caricamento non è stato completato: non è stato possibile mettere al suo posto %1 (%2) né ripristinare %3 (%4); il prossimo caricamento rimetterà in ordine i file.</translation>
    </message>
    <message>
        <source>The upload did not complete; every file on the server was left as it was.</source>
        <translation>Il caricamento non è stato completato; tutti i file sul server sono rimasti com’erano.</translation>
    </message>
    <message>
        <source>The server refused to copy %1 to %2. %3</source>
        <translation>Il server ha rifiutato di copiare %1 in %2. %3</translation>
    </message>
    <message>
        <source>The server refused to rename %1 to %2. %3</source>
        <translation>Il server ha rifiutato di rinominare %1 in %2. %3</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Done with errors: %1 of %2 files failed.</source>
        <translation>Terminato con errori: %1 file su %2 non riusciti.</translation>
    </message>
    <message>
        <source>Cannot write a temporary file.</source>
        <translation>Impossibile scrivere un file temporaneo.</translation>
    </message>
    <message>
        <source>Could not put back %1: %2</source>
        <translation>Impossibile ripristinare %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Impossibile rimuovere %1: %2</translation>
    </message>
    <message>
        <source>A folder on the server has the name %1; it was left as it is.</source>
        <translation>Una cartella sul server si chiama %1; è stata lasciata com’è.</translation>
    </message>
    <message>
        <source>The list of sent files could not be written (%1); the next upload sends every file again.</source>
        <translation>Non è stato possibile scrivere l’elenco dei file inviati (%1); il prossimo caricamento invierà di nuovo tutti i file.</translation>
    </message>
    <message>
        <source>Nothing is encrypted: the password and the files travel in clear.</source>
        <translation>Nulla è cifrato: la password e i file viaggiano in chiaro.</translation>
    </message>
    <message>
        <source>The login and the files are encrypted (SSH).</source>
        <translation>L’accesso e i file sono cifrati (SSH).</translation>
    </message>
    <message>
        <source>Only the login and the commands are encrypted: the files travel in clear, where they can be read and changed on the way.</source>
        <translation>Solo l’accesso e i comandi sono cifrati: i file viaggiano in chiaro e possono essere letti e modificati lungo il percorso.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted.</source>
        <translation>L’accesso, i comandi e i file sono cifrati.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted (from the first byte, port 990).</source>
        <translation>L’accesso, i comandi e i file sono cifrati (dal primo byte, porta 990).</translation>
    </message>
    <message>
        <source>With an https:// address the login and the files are encrypted; with http:// they travel in clear.</source>
        <translation>Con un indirizzo https:// l’accesso e i file sono cifrati; con http:// viaggiano in chiaro.</translation>
    </message>
    <message>
        <source>Every request is signed, so the secret key never travels; with an https:// endpoint the files are encrypted too.</source>
        <translation>Ogni richiesta è firmata, quindi la chiave segreta non viaggia mai; con un endpoint https:// anche i file sono cifrati.</translation>
    </message>
    <message>
        <source>The host name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Il nome host contiene un a capo o un carattere NUL; non è stato inviato nulla al server.</translation>
    </message>
    <message>
        <source>The user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Il nome utente contiene un a capo o un carattere NUL; non è stato inviato nulla al server.</translation>
    </message>
    <message>
        <source>The password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>La password contiene un a capo o un carattere NUL; non è stato inviato nulla al server.</translation>
    </message>
    <message>
        <source>The remote folder holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>La cartella remota contiene un a capo o un carattere NUL; non è stato inviato nulla al server.</translation>
    </message>
    <message>
        <source>The proxy host holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>L’host del proxy contiene un a capo o un carattere NUL; non è stato inviato nulla al server.</translation>
    </message>
    <message>
        <source>The proxy user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Il nome utente del proxy contiene un a capo o un carattere NUL; non è stato inviato nulla al server.</translation>
    </message>
    <message>
        <source>The proxy password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>La password del proxy contiene un a capo o un carattere NUL; non è stato inviato nulla al server.</translation>
    </message>
    <message>
        <source>The host name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Il nome host del sito «%1» contiene un a capo o un carattere NUL. Il server leggerebbe il resto come comandi propri, quindi viene rifiutato: rimuovere il carattere.</translation>
    </message>
    <message>
        <source>The user name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Il nome utente del sito «%1» contiene un a capo o un carattere NUL. Il server leggerebbe il resto come comandi propri, quindi viene rifiutato: rimuovere il carattere.</translation>
    </message>
    <message>
        <source>The password of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>La password del sito «%1» contiene un a capo o un carattere NUL. Il server leggerebbe il resto come comandi propri, quindi viene rifiutata: rimuovere il carattere.</translation>
    </message>
    <message>
        <source>The remote folder of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>La cartella remota del sito «%1» contiene un a capo o un carattere NUL. Il server leggerebbe il resto come comandi propri, quindi viene rifiutata: rimuovere il carattere.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Copyright © Quillmoor Software.
All rights reserved.</source>
        <translation>Copyright © Quillmoor Software.
Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourDialogButton</name>
    <message>
        <source>No Color</source>
        <translation>Nessun colore</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Altri colori...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourMenuButton</name>
    <message>
        <source>Custom colours</source>
        <translation>Colori personalizzati</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Altri colori...</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Colore del bordo</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Here you can change the color settings for the different types of days in your calendar.</source>
        <translation>Qui può cambiare i colori dei diversi tipi di giorni del calendario.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Sets the colors of every kind of day, the fonts and the border</source>
        <translation>Imposta i colori di ogni tipo di giorno, i caratteri e il bordo</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Calendar Background</source>
        <translation>Sfondo del calendario</translation>
    </message>
    <message>
        <source>Calendar Background Color:</source>
        <translation>Colore di sfondo del calendario:</translation>
    </message>
    <message>
        <source>Month and Day Names:</source>
        <translation>Nomi dei mesi e dei giorni:</translation>
    </message>
    <message>
        <source>Show Viewer</source>
        <translation>Mostra anteprima</translation>
    </message>
    <message>
        <source>Mouse Over Drop Down</source>
        <translation>Menu a discesa al passaggio del mouse</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Colore del testo:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Sfondo:</translation>
    </message>
    <message>
        <source>Background and Font Settings</source>
        <translation>Impostazioni di sfondo e caratteri</translation>
    </message>
    <message>
        <source>Here are the settings for the background of your calendar.</source>
        <translation>Qui si trovano le impostazioni dello sfondo del calendario.</translation>
    </message>
    <message>
        <source>Background and Fonts</source>
        <translation>Sfondo e caratteri</translation>
    </message>
    <message>
        <source>Mouse Over Border Color</source>
        <translation>Colore del bordo al passaggio del mouse</translation>
    </message>
    <message>
        <source>Mouse Over Color:</source>
        <translation>Colore al passaggio del mouse:</translation>
    </message>
    <message>
        <source>Current Day Color</source>
        <translation>Colore del giorno corrente</translation>
    </message>
    <message>
        <source>Current Day Color:</source>
        <translation>Colore del giorno corrente:</translation>
    </message>
    <message>
        <source>Default Day Settings</source>
        <translation>Impostazioni dei giorni normali</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have no scheduled events.</source>
        <translation>Questi colori vengono usati per i giorni senza eventi in programma.</translation>
    </message>
    <message>
        <source>Default Days</source>
        <translation>Giorni normali</translation>
    </message>
    <message>
        <source>Selected Day Settings</source>
        <translation>Impostazioni del giorno selezionato</translation>
    </message>
    <message>
        <source>These are the colors that will be used for the selected day.</source>
        <translation>Questi colori vengono usati per il giorno selezionato.</translation>
    </message>
    <message>
        <source>Selected Days</source>
        <translation>Giorni selezionati</translation>
    </message>
    <message>
        <source>Event Settings</source>
        <translation>Impostazioni degli eventi</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have scheduled events.</source>
        <translation>Questi colori vengono usati per i giorni con eventi in programma.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Holiday Settings</source>
        <translation>Impostazioni delle festività</translation>
    </message>
    <message>
        <source>These are the colors that will be used for holidays.</source>
        <translation>Questi colori vengono usati per le festività.</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>Colore della sfumatura:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Colore del bordo:</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>Applica tema</translation>
    </message>
    <message>
        <source>Change Colors</source>
        <translation>Cambia colori</translation>
    </message>
</context>
<context>
    <name>datelark::ui::DialogParts</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>datelark::ui::DocumentRecovery</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>HH:mm &apos;on&apos; M/d/yyyy</source>
        <translation>HH:mm &apos;del&apos; d/M/yyyy</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1 from %2?</source>
        <translation>Ripristinare le modifiche non salvate a %1 delle %2?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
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
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Add an image to your event</source>
        <translation>Aggiunge un&apos;immagine all&apos;evento</translation>
    </message>
    <message>
        <source>Repeat this Event:</source>
        <translation>Ripeti questo evento:</translation>
    </message>
    <message>
        <source>Event Length:</source>
        <translation>Durata dell&apos;evento:</translation>
    </message>
    <message>
        <source>Event Description:</source>
        <translation>Descrizione dell&apos;evento:</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifica evento</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Aggiungi evento</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 end after %2, the last day a calendar can hold.</source>
        <translation>
            <numerusform>%n giorno dal %1 finisce dopo il %2, l&apos;ultimo giorno che un calendario può contenere.</numerusform>
            <numerusform>%n giorni dal %1 finiscono dopo il %2, l&apos;ultimo giorno che un calendario può contenere.</numerusform>
        </translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>Aggiungi &amp;link</translation>
    </message>
    <message>
        <source>Add &amp;Image</source>
        <translation>Aggiungi &amp;immagine</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Repeat</source>
        <translation>&amp;Non ripetere</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Giornaliero</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Settimanale</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensile</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Annuale</translation>
    </message>
    <message>
        <source>This Event Lasts &amp;Several Days:</source>
        <translation>Questo evento dura &amp;più giorni:</translation>
    </message>
    <message>
        <source>This Event is a &amp;Holiday</source>
        <translation>Questo evento è una &amp;festività</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>Gi&amp;orni:</translation>
    </message>
    <message>
        <source>Calendar Event – %1 to %2</source>
        <translation>Evento del calendario – dal %1 al %2</translation>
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
        <translation>Nessun evento - fare clic sul pulsante «Aggiungi evento» qui sotto</translation>
    </message>
    <message>
        <source>Selected Date:</source>
        <translation>Data selezionata:</translation>
    </message>
    <message>
        <source>Click On A Date To Create An Event.</source>
        <translation>Fare clic su una data per creare un evento.</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Eventi:</translation>
    </message>
    <message>
        <source>Event </source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Recur</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Elimina evento</translation>
    </message>
    <message>
        <source>Add or Remove Holidays from your Calendar</source>
        <translation>Aggiunge o rimuove festività dal calendario</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event?</source>
        <translation>Eliminare davvero l&apos;evento selezionato?</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Sposta evento</translation>
    </message>
    <message>
        <source>&amp;Add Event</source>
        <translation>&amp;Aggiungi evento</translation>
    </message>
    <message>
        <source>Ed&amp;it Event</source>
        <translation>&amp;Modifica evento</translation>
    </message>
    <message>
        <source>&amp;Delete Event</source>
        <translation>&amp;Elimina evento</translation>
    </message>
    <message>
        <source>Add Ho&amp;lidays</source>
        <translation>Aggiungi &amp;festività</translation>
    </message>
    <message>
        <source>Move Up (Alt+Up)</source>
        <translation>Sposta su (Alt+Su)</translation>
    </message>
    <message>
        <source>Move Down (Alt+Down)</source>
        <translation>Sposta giù (Alt+Giù)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta s&amp;u</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliero</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuale</translation>
    </message>
</context>
<context>
    <name>datelark::ui::FilesToUploadDialog</name>
    <message>
        <source>Files to Upload</source>
        <translation>File da caricare</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>File necessari</translation>
    </message>
    <message>
        <source>For your calendar to work properly on your website, upload all of these files now.</source>
        <translation>Perché il calendario funzioni correttamente sul sito, carichi ora tutti questi file.</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Questi file si trovano in:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your calendar to appear.</source>
        <translation>Copi e incolli questo codice in ogni pagina in cui deve apparire il calendario.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Carica ora</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
</context>
<context>
    <name>datelark::ui::HolidaysDialog</name>
    <message>
        <source>Holidays</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Add Holidays</source>
        <translation>Aggiungi festività</translation>
    </message>
    <message>
        <source>Some holidays of &quot;%1&quot; have been changed in this calendar. Remove them as well?</source>
        <translation>Alcune festività di «%1» sono state modificate in questo calendario. Rimuovere anche quelle?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Mantieni</translation>
    </message>
    <message>
        <source>Remove Holidays</source>
        <translation>Rimuovi festività</translation>
    </message>
    <message>
        <source>These holidays have been added to your calendar. To remove them uncheck the box.</source>
        <translation>Queste festività sono state aggiunte al calendario. Per rimuoverle, tolga il segno di spunta.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarActions</name>
    <message>
        <source>&amp;Import iCalendar…</source>
        <translation>&amp;Importa iCalendar…</translation>
    </message>
    <message>
        <source>Add the events of an iCalendar (.ics) file</source>
        <translation>Aggiunge gli eventi di un file iCalendar (.ics)</translation>
    </message>
    <message>
        <source>E&amp;xport iCalendar…</source>
        <translation>E&amp;sporta iCalendar…</translation>
    </message>
    <message>
        <source>Write the events as an iCalendar (.ics) file</source>
        <translation>Scrive gli eventi in un file iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Also publish an iCalendar feed</source>
        <translation>Pubblica anche un feed iCalendar</translation>
    </message>
    <message>
        <source>Save and upload NAME.ics beside the page</source>
        <translation>Salva e carica NOME.ics accanto alla pagina</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>Importa iCalendar</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics *.ical *.ifb);;All Files (*)</source>
        <translation>File iCalendar (*.ics *.ical *.ifb);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>Esporta iCalendar</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)</source>
        <translation>File iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Impossibile salvare l&apos;impostazione in «%1».</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarImportDialog</name>
    <message>
        <source>Import iCalendar</source>
        <translation>Importa iCalendar</translation>
    </message>
    <message>
        <source>Events from &quot;%1&quot;</source>
        <translation>Eventi da «%1»</translation>
    </message>
    <message>
        <source>Repeats unrolled from:</source>
        <translation>Ripetizioni espanse dal:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>al:</translation>
    </message>
    <message>
        <source>Times shown in:</source>
        <translation>Orari mostrati in:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertImageDialog</name>
    <message>
        <source>Insert Image</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>Opzioni immagine</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</source>
        <translation>Immagini (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertLinkDialog</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Predefinito della pagina (nessuno)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Stesso frame (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Pagina intera (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Nuova finestra del browser (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Frame superiore (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Inserisci link</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Testo del link</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Opzioni del link</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destinazione:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::MainWindow</name>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Quillmoor Datelark Files (*.xml)</source>
        <translation>File di Quillmoor Datelark (*.xml)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Apri un file</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;nteprima</translation>
    </message>
    <message>
        <source>Preview Flash</source>
        <translation>Mostra anteprima</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>Upload to your Website</source>
        <translation>Carica sul sito web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help (PDF)</source>
        <translation>Guida (PDF)</translation>
    </message>
    <message>
        <source>Show Help File</source>
        <translation>Mostra il file della guida</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Guida in linea</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>Aggiungi &amp;evento</translation>
    </message>
    <message>
        <source>Add an event to your Calendar</source>
        <translation>Aggiunge un evento al calendario</translation>
    </message>
    <message>
        <source>Color Settin&amp;gs</source>
        <translation>Impostazioni colo&amp;ri</translation>
    </message>
    <message>
        <source>Change Calendar Colors</source>
        <translation>Cambia i colori del calendario</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Mostra suggerimenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Impossibile salvare l&apos;impostazione in «%1».</translation>
    </message>
    <message>
        <source>The new language is used the next time you start Quillmoor Datelark.</source>
        <translation>La nuova lingua verrà usata al prossimo avvio di Quillmoor Datelark.</translation>
    </message>
    <message>
        <source>Save changes to your file?</source>
        <translation>Salvare le modifiche al file?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Cannot find the file %1.</source>
        <translation>Impossibile trovare il file %1.</translation>
    </message>
    <message>
        <source>You must save your file before uploading!</source>
        <translation>Deve salvare il file prima di caricarlo!</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Show the manual in your web browser</source>
        <translation>Mostra il manuale nel browser web</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva &amp;con nome…</translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation>Salva con un altro nome</translation>
    </message>
    <message>
        <source>&amp;Files to Upload…</source>
        <translation>&amp;File da caricare…</translation>
    </message>
    <message>
        <source>The files to upload and the HTML code for your page</source>
        <translation>I file da caricare e il codice HTML per la tua pagina</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewBrowser</name>
    <message>
        <source>Save Download</source>
        <translation>Salva download</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ProxyDialog</name>
    <message>
        <source>Proxy Server</source>
        <translation>Server proxy</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Nome host del proxy:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Utente del proxy:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Password del proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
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
        <translation>Il file %1 non esiste più. È stato rimosso dall&apos;elenco dei file recenti.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RemoteServerDialog</name>
    <message>
        <source>Remote Server</source>
        <translation>Server remoto</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Cartella del server</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Percorso remoto:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Carica file qui</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Connessione a %1</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Password per %1 su %2:</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>No password given; not connected.</source>
        <translation>Nessuna password inserita; non connesso.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connesso.</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Caricamento di %1...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Impossibile verificare il certificato di %1: %2</translation>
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
        <translation>Impossibile verificare il certificato del server:
%1

Host: %2:%3
Soggetto: %4
Emittente: %5
Validità: %6
Impronta SHA-256:
%7

Si connetta solo se sa che questo certificato è proprio quello del server. Considerarlo attendibile e connettersi?</translation>
    </message>
    <message>
        <source>Certificate trusted by the user.</source>
        <translation>Certificato accettato dall&apos;utente.</translation>
    </message>
    <message>
        <source>Certificate refused.</source>
        <translation>Certificato rifiutato.</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet (%2 %3).</source>
        <translation>La chiave host di %1 non è ancora nota (%2 %3).</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not known yet.

Host: %1:%2
Key type: %3
SHA-256 fingerprint:
%4

Compare the fingerprint with the one your host gives you. Do you accept this key and want to connect?</source>
        <translation>La chiave host del server non è ancora nota.

Host: %1:%2
Tipo di chiave: %3
Impronta SHA-256:
%4

Confronti l&apos;impronta con quella fornita dal suo provider. Accettare questa chiave e connettersi?</translation>
    </message>
    <message>
        <source>Host key accepted by the user.</source>
        <translation>Chiave host accettata dall&apos;utente.</translation>
    </message>
    <message>
        <source>Host key refused.</source>
        <translation>Chiave host rifiutata.</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (%2 %3); connection refused.</source>
        <translation>La chiave host di %1 è cambiata (%2 %3); connessione rifiutata.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key has changed!

Host: %1:%2
Key type: %3
SHA-256 fingerprint now:
%4

Someone may be pretending to be your server, so the connection was refused. If your host has really changed its key, remove the line of %1 from %5 and connect again.</source>
        <translation>ATTENZIONE: la chiave host del server è cambiata!

Host: %1:%2
Tipo di chiave: %3
Impronta SHA-256 attuale:
%4

Qualcuno potrebbe fingersi il suo server, perciò la connessione è stata rifiutata. Se il provider ha davvero cambiato la chiave, rimuova la riga di %1 da %5 e si connetta di nuovo.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.<byte value="xd"/>
Please check your server settings and try again.</source>
        <translation>Errore di accesso: nome utente e/o password non corretti.<byte value="xd"/>
Controlli le impostazioni del server e riprovi.</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Sito non trovato. Verifichi di essere connesso a Internet e che il nome host sia scritto correttamente.</translation>
    </message>
    <message>
        <source>Secret key for %1 on %2:</source>
        <translation>Chiave segreta per %1 su %2:</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n file(s), %1 unchanged</source>
        <comment>upload summary</comment>
        <translation>
            <numerusform>%n file inviato, %1 invariati</numerusform>
            <numerusform>%n file inviati, %1 invariati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>datelark::ui::ServerProfileWizard</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Procedura guidata profilo server</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Nome del profilo server</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Che nome vuole dare a questo profilo server?</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Nome profilo: (esempio: Il mio sito)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Avanti &gt;&gt;</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Nome utente e password</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Quali nome utente e password usa per connettersi a questo server?</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonimo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Salva password</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Indietro</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nome host</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Qual è il nome host predefinito di questo server?</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.mysite.com)</source>
        <translation>Nome host: (esempio: ftp.miosito.it)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Cartella predefinita sull&apos;host: (facoltativa)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Usa un server proxy o SOCKS per accedere a Internet?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>No, non so nemmeno cosa sia.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Sì, uso un server proxy o SOCKS.</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Congratulazioni, la configurazione del server è stata completata.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Procedura guidata profilo server (passo %1 di 5)</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Esiste già un sito con questo nome, ne scelga un altro.</translation>
    </message>
    <message>
        <source>Kind of server:</source>
        <translation>Tipo di server:</translation>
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
        <translation>Archiviazione compatibile S3</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(facoltativo)</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Regione:</translation>
    </message>
    <message>
        <source>Bucket:</source>
        <translation>Bucket:</translation>
    </message>
    <message>
        <source>Key prefix:</source>
        <translation>Prefisso chiave:</translation>
    </message>
    <message>
        <source>Access key ID:</source>
        <translation>ID chiave di accesso:</translation>
    </message>
    <message>
        <source>Secret key:</source>
        <translation>Chiave segreta:</translation>
    </message>
    <message>
        <source>Endpoint: (example: https://s3.eu-central-1.amazonaws.com)</source>
        <translation>Endpoint: (esempio: https://s3.eu-central-1.amazonaws.com)</translation>
    </message>
    <message>
        <source>Address: (example: https://dav.mysite.com/site)</source>
        <translation>Indirizzo: (esempio: https://dav.mysite.com/site)</translation>
    </message>
    <message>
        <source>&amp;Connection type:</source>
        <translation>Tipo di &amp;connessione:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SettingsPanel</name>
    <message>
        <source>This image must be converted to work in Quillmoor Datelark<byte value="xd"/>
Please choose where you want to save the converted version.</source>
        <translation>Questa immagine deve essere convertita per funzionare in Quillmoor Datelark.<byte value="xd"/>
Scelga dove salvare la versione convertita.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Calendar Size:</source>
        <translation>Dimensione del calendario:</translation>
    </message>
    <message>
        <source>Calendar language:</source>
        <translation>Lingua del calendario:</translation>
    </message>
    <message>
        <source>mm/dd/yy</source>
        <translation>mm/gg/aa</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>gg/mm/aa</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formato data:</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Week Starts On:</source>
        <translation>La settimana inizia di:</translation>
    </message>
    <message>
        <source>Show Event Titles in the Days</source>
        <translation>Mostra i titoli degli eventi nei giorni</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>The Month&apos;s Events</source>
        <translation>Gli eventi del mese</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Prossimi eventi</translation>
    </message>
    <message>
        <source>Event List:</source>
        <translation>Elenco eventi:</translation>
    </message>
    <message>
        <source>How many upcoming events the list shows before &quot;More events&quot;</source>
        <translation>Quanti prossimi eventi mostra l&apos;elenco prima del link ad altri eventi</translation>
    </message>
    <message>
        <source>Events Listed:</source>
        <translation>Eventi elencati:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Calendar Title:</source>
        <translation>Titolo del calendario:</translation>
    </message>
    <message>
        <source>Choose Colors</source>
        <translation>Scegli colori</translation>
    </message>
    <message>
        <source>Color Settings:</source>
        <translation>Impostazioni colori:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Rimuovi suono</translation>
    </message>
    <message>
        <source>Mouse Click Sound:</source>
        <translation>Suono del clic:</translation>
    </message>
    <message>
        <source>Remove Background Image</source>
        <translation>Rimuovi immagine di sfondo</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Immagine di sfondo:</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Mostra bordo</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tratteggiato</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Colore del bordo:</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Da sinistra a destra</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Da destra a sinistra</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Dal basso in alto</translation>
    </message>
    <message>
        <source>Event Transition:</source>
        <translation>Transizione degli eventi:</translation>
    </message>
    <message>
        <source>Internet Explorer/WordPress</source>
        <translation>Internet Explorer/WordPress</translation>
    </message>
    <message>
        <source>Fix for Displaying Active Content:</source>
        <translation>Correzione per la visualizzazione dei contenuti attivi:</translation>
    </message>
    <message>
        <source>Day and Month Names</source>
        <translation>Nomi dei giorni e dei mesi</translation>
    </message>
    <message>
        <source>Click a Day or Month Name to Edit:</source>
        <translation>Fare clic sul nome di un giorno o di un mese per modificarlo:</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Cambia dimensione</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Change Date Format</source>
        <translation>Cambia formato data</translation>
    </message>
    <message>
        <source>Change Week Start</source>
        <translation>Cambia inizio settimana</translation>
    </message>
    <message>
        <source>Change Event Titles</source>
        <translation>Cambia titoli degli eventi</translation>
    </message>
    <message>
        <source>Change Event List</source>
        <translation>Cambia elenco eventi</translation>
    </message>
    <message>
        <source>Change Upcoming Events Shown</source>
        <translation>Cambia numero di prossimi eventi</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Cambia titolo</translation>
    </message>
    <message>
        <source>Mouse Click Sound</source>
        <translation>Suono del clic</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>File MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Change Click Sound</source>
        <translation>Cambia suono del clic</translation>
    </message>
    <message>
        <source>Remove Click Sound</source>
        <translation>Rimuovi suono del clic</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>All graphics (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</source>
        <translation>Tutte le immagini (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</translation>
    </message>
    <message>
        <source>Save Converted Image</source>
        <translation>Salva immagine convertita</translation>
    </message>
    <message>
        <source>JPEG Bitmap (JPG,JPEG) (*.jpg *.jpeg)</source>
        <translation>Immagine JPEG (JPG, JPEG) (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Change Background Image</source>
        <translation>Cambia immagine di sfondo</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Cambia bordo</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Cambia colore del bordo</translation>
    </message>
    <message>
        <source>Change Transition</source>
        <translation>Cambia transizione</translation>
    </message>
    <message>
        <source>Change Active Content Fix</source>
        <translation>Cambia correzione contenuti attivi</translation>
    </message>
    <message>
        <source>A month name cannot be empty.</source>
        <translation>Il nome di un mese non può essere vuoto.</translation>
    </message>
    <message>
        <source>Change Month Names</source>
        <translation>Cambia nomi dei mesi</translation>
    </message>
    <message>
        <source>A day name cannot be empty.</source>
        <translation>Il nome di un giorno non può essere vuoto.</translation>
    </message>
    <message>
        <source>Change Day Names</source>
        <translation>Cambia nomi dei giorni</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play the click sound</source>
        <translation>Riproduci il suono del clic</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SitesDialog</name>
    <message>
        <source>My Sites</source>
        <translation>I miei siti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonimo</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Modalità passiva</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Salva password</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Resta connesso</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nome host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Timeout (s)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Tipo di connessione:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Cartella iniziale sull&apos;host</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Cartella locale iniziale</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>Configura proxy</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Passwords are kept in the system keyring.</source>
        <translation>Le password sono conservate nel portachiavi del sistema.</translation>
    </message>
    <message>
        <source>Passwords are kept enciphered in your settings file.</source>
        <translation>Le password sono conservate cifrate nel file delle impostazioni.</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Esiste già un sito con questo nome, ne scelga un altro.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Eliminare davvero il profilo del sito %1?</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(facoltativo)</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Bucket</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Access Key ID</source>
        <translation>ID chiave di accesso</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Chiave segreta</translation>
    </message>
</context>
<context>
    <name>datelark::ui::TipsDialog</name>
    <message>
        <source>Quick Tips</source>
        <translation>Suggerimenti rapidi</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Suggerimento del giorno</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Mostra suggerimenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
