<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>datelark::CoreText</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name.</source>
        <translation>Eine Datei ohne Namen kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>„%1“ ist kein gültiger Farbwert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is being written by another program.</source>
        <translation>Die Einstellungsdatei „%1“ wird gerade von einem anderen Programm geschrieben.</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>seine Sperrdatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2</source>
        <translation>Das Bild kann nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the file: its path is too long.</source>
        <translation>Die Datei kann nicht geschrieben werden: Der Pfad ist zu lang.</translation>
    </message>
    <message>
        <source>Cannot write the calendar: the folder &quot;%1&quot; does not exist.</source>
        <translation>Der Kalender kann nicht geschrieben werden: Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot find the picture %1.</source>
        <translation>Das Bild %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is not a picture.</source>
        <translation>%1 ist kein Bild.</translation>
    </message>
    <message>
        <source>The mouse click sound &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>Der Mausklick-Klang „%1“ ist nicht im Ordner „%2“.</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>Das Hintergrundbild „%1“ ist nicht im Ordner „%2“.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>Das Bild „%1“ ist nicht im Ordner „%2“.</translation>
    </message>
    <message>
        <source>You must save your flash to see the HTML!</source>
        <translation>Speichern Sie Ihren Kalender, um den HTML-Code zu sehen!</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program (%2, process %3); try again when it has finished.</source>
        <translation>Der Kalender „%1“ wird gerade von einem anderen Programm geändert (%2, Prozess %3); versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program; try again when it has finished.</source>
        <translation>Der Kalender „%1“ wird gerade von einem anderen Programm geändert; versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>die Sperrdatei „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Left out the event of %1 (&quot;%2&quot;): a calendar holds no date after %3.</source>
        <translation>Der Termin vom %1 („%2“) wurde ausgelassen: Ein Kalender enthält kein Datum nach dem %3.</translation>
    </message>
    <message>
        <source>This file cannot be opened in Quillmoor Datelark!</source>
        <translation>Diese Datei kann in Quillmoor Datelark nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>The file is not a valid XML file: %1 (at byte %2).</source>
        <translation>Die Datei ist keine gültige XML-Datei: %1 (bei Byte %2).</translation>
    </message>
    <message>
        <source>The event of %1 ends after %2, the last day a calendar can hold.</source>
        <translation>Der Termin vom %1 endet nach dem %2, dem letzten Tag, den ein Kalender enthalten kann.</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; cannot be read. %2</source>
        <translation>Die Feiertagsliste „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; is not a valid XML file: %2 (at byte %3).</source>
        <translation>Die Feiertagsliste „%1“ ist keine gültige XML-Datei: %2 (bei Byte %3).</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; has no &quot;holidays&quot; element.</source>
        <translation>Die Feiertagsliste „%1“ hat kein Element „holidays“.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has no date.</source>
        <translation>Feiertag %1 aus „%2“ hat kein Datum.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has the date &quot;%3&quot;, which is not a month/day date.</source>
        <translation>Feiertag %1 aus „%2“ hat das Datum „%3“, das kein Datum der Form Monat/Tag ist.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; must hold exactly one text.</source>
        <translation>Feiertag %1 aus „%2“ muss genau einen Text enthalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an iCalendar file: %2. Nothing was imported.</source>
        <translation>„%1“ ist keine iCalendar-Datei: %2. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to import: %2. Nothing was imported.</source>
        <translation>„%1“ ist zu groß für den Import: %2. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>sie ist größer als %L1 MB</translation>
    </message>
    <message>
        <source>line %L1 is not valid UTF-8 text</source>
        <translation>Zeile %L1 ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>it has more than %L1 lines</source>
        <translation>sie hat mehr als %L1 Zeilen</translation>
    </message>
    <message>
        <source>it holds null characters</source>
        <translation>sie enthält Nullzeichen</translation>
    </message>
    <message>
        <source>it does not begin with BEGIN:VCALENDAR</source>
        <translation>sie beginnt nicht mit BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>it ends before END:VCALENDAR (is it cut short?)</source>
        <translation>sie endet vor END:VCALENDAR (ist sie unvollständig?)</translation>
    </message>
    <message>
        <source>Cannot read the iCalendar file: its name is empty.</source>
        <translation>Die iCalendar-Datei kann nicht gelesen werden: Der Name ist leer.</translation>
    </message>
    <message>
        <source>libical cannot read it</source>
        <translation>libical kann sie nicht lesen</translation>
    </message>
    <message>
        <source>it holds no VCALENDAR</source>
        <translation>sie enthält kein VCALENDAR</translation>
    </message>
    <message>
        <source>Element does not contain a single text node (%1)</source>
        <translation>Das Element enthält nicht genau einen Textknoten (%1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: byte %1 (line %2) holds 0x%3, which is not part of a UTF-8 character. Save it as UTF-8, or name its encoding in its first line (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</source>
        <translation>Die Datei ist kein UTF-8-Text: Byte %1 (Zeile %2) enthält 0x%3, das zu keinem UTF-8-Zeichen gehört. Speichern Sie sie als UTF-8, oder nennen Sie ihre Kodierung in der ersten Zeile (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</translation>
    </message>
    <message>
        <source>The file is not %1 text: some of its bytes are no characters in that encoding.</source>
        <translation>Die Datei ist kein %1-Text: Einige ihrer Bytes sind in dieser Kodierung keine Zeichen.</translation>
    </message>
    <message>
        <source>The file is written in the encoding &quot;%1&quot;, which Quillmoor Datelark cannot read.</source>
        <translation>Die Datei ist in der Kodierung „%1“ geschrieben, die Quillmoor Datelark nicht lesen kann.</translation>
    </message>
    <message>
        <source>The file names the encoding &quot;%1&quot; but is not written in it.</source>
        <translation>Die Datei nennt die Kodierung „%1“, ist aber nicht darin geschrieben.</translation>
    </message>
    <message>
        <source>Could not allocate memory</source>
        <translation>Speicher konnte nicht reserviert werden</translation>
    </message>
    <message>
        <source>Internal error occurred</source>
        <translation>Ein interner Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Could not determine tag type</source>
        <translation>Art des Tags nicht erkennbar</translation>
    </message>
    <message>
        <source>Error parsing document declaration/processing instruction</source>
        <translation>Fehler in der Dokumentdeklaration oder Verarbeitungsanweisung</translation>
    </message>
    <message>
        <source>Error parsing comment</source>
        <translation>Fehler in einem Kommentar</translation>
    </message>
    <message>
        <source>Error parsing CDATA section</source>
        <translation>Fehler in einem CDATA-Abschnitt</translation>
    </message>
    <message>
        <source>Error parsing document type declaration</source>
        <translation>Fehler in der Dokumenttyp-Deklaration</translation>
    </message>
    <message>
        <source>Error parsing PCDATA section</source>
        <translation>Fehler in einem Textabschnitt (PCDATA)</translation>
    </message>
    <message>
        <source>Error parsing start element tag</source>
        <translation>Fehler in einem Start-Tag</translation>
    </message>
    <message>
        <source>Error parsing element attribute</source>
        <translation>Fehler in einem Attribut</translation>
    </message>
    <message>
        <source>Error parsing end element tag</source>
        <translation>Fehler in einem End-Tag</translation>
    </message>
    <message>
        <source>Start-end tags mismatch</source>
        <translation>Start- und End-Tag passen nicht zusammen</translation>
    </message>
    <message>
        <source>No document element found</source>
        <translation>Kein Dokumentelement gefunden</translation>
    </message>
    <message>
        <source>The server has no room for the file (it answered &quot;%1&quot;).</source>
        <translation>Auf dem Server ist kein Platz für die Datei (er antwortete „%1“).</translation>
    </message>
    <message>
        <source>The server aborted the transfer (it answered &quot;%1&quot;).</source>
        <translation>Der Server hat die Übertragung abgebrochen (er antwortete „%1“).</translation>
    </message>
    <message>
        <source>The proxy server %1 (%2) did not answer. Check Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>Der Proxyserver %1 (%2) hat nicht geantwortet. Prüfen Sie „Proxy einrichten“, oder leeren Sie den Proxy-Hostnamen, um direkt zu verbinden.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The server answered &quot;%1&quot;.</source>
        <translation>Der Server antwortete „%1“.</translation>
    </message>
    <message>
        <source>Cannot write the local file &quot;%1&quot;: %2</source>
        <translation>Die lokale Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The FTP library could not be started.</source>
        <translation>Die FTP-Bibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The server at %1 port %2 speaks FTP, not SFTP (it answered &quot;%3&quot;). Choose an FTP connection type for this site, or the server&apos;s SFTP port.</source>
        <translation>Der Server %1 an Port %2 spricht FTP, nicht SFTP (er antwortete „%3“). Wählen Sie für diese Website eine FTP-Verbindungsart oder den SFTP-Port des Servers.</translation>
    </message>
    <message>
        <source>the server answered &quot;%1&quot;</source>
        <translation>der Server antwortete „%1“</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2); &quot;%3&quot; is open instead.</source>
        <translation>Der Ordner „%1“ konnte nicht geöffnet werden (%2); stattdessen ist „%3“ geöffnet.</translation>
    </message>
    <message>
        <source>Could not list the folder: %1</source>
        <translation>Der Ordnerinhalt konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the local file &quot;%1&quot;.</source>
        <translation>Die lokale Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The connection dropped; sending %1 once more.</source>
        <translation>Die Verbindung ist abgebrochen; %1 wird erneut gesendet.</translation>
    </message>
    <message>
        <source>The server refused to put the uploaded file in place as %1%2; the file on the server was left as it was.</source>
        <translation>Der Server hat sich geweigert, die hochgeladene Datei als %1 abzulegen%2; die Datei auf dem Server blieb unverändert.</translation>
    </message>
    <message>
        <source> (it answered &quot;%1&quot;)</source>
        <translation> (er antwortete „%1“)</translation>
    </message>
    <message>
        <source>The transfer library could not be started.</source>
        <translation>Die Übertragungsbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Could not open the folder %1: %2</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The server has no room left for the file (%1).</source>
        <translation>Auf dem Server ist kein Platz mehr für die Datei (%1).</translation>
    </message>
    <message>
        <source>The proxy type &quot;%1&quot; is not known.</source>
        <translation>Der Proxytyp „%1“ ist unbekannt.</translation>
    </message>
    <message>
        <source>The proxy type &quot;Relay&quot; is not supported. Choose another type in Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>Der Proxytyp „Relay“ wird nicht unterstützt. Wählen Sie unter „Proxy einrichten“ einen anderen Typ, oder leeren Sie den Proxy-Hostnamen, um direkt zu verbinden.</translation>
    </message>
    <message>
        <source>Host not found.</source>
        <translation>Host nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Keine Verbindung zum Server möglich.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified and was not trusted.</source>
        <translation>Das Zertifikat des Servers konnte nicht geprüft werden und wurde nicht als vertrauenswürdig angenommen.</translation>
    </message>
    <message>
        <source>The server&apos;s host key is unknown and was not accepted.</source>
        <translation>Der Hostschlüssel des Servers ist unbekannt und wurde nicht angenommen.</translation>
    </message>
    <message>
        <source>The server&apos;s host key has changed; the connection was refused.</source>
        <translation>Der Hostschlüssel des Servers hat sich geändert; die Verbindung wurde abgelehnt.</translation>
    </message>
    <message>
        <source>This proxy type is not supported.</source>
        <translation>Dieser Proxytyp wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The proxy server could not be used.</source>
        <translation>Der Proxyserver konnte nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>Die lokale Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The remote file or folder does not exist.</source>
        <translation>Die Datei oder der Ordner auf dem Server existiert nicht.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>Die Übertragung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The server reported an error.</source>
        <translation>Der Server hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>Die sichere Verbindung konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>Invalid name or path.</source>
        <translation>Ungültiger Name oder Pfad.</translation>
    </message>
    <message>
        <source>The server has no room for the file.</source>
        <translation>Auf dem Server ist kein Platz für die Datei.</translation>
    </message>
    <message>
        <source>The server aborted the transfer.</source>
        <translation>Der Server hat die Übertragung abgebrochen.</translation>
    </message>
    <message>
        <source>The server speaks another protocol than the one chosen.</source>
        <translation>Der Server verwendet ein anderes Protokoll als das gewählte.</translation>
    </message>
    <message>
        <source>Error %1.</source>
        <translation>Fehler %1.</translation>
    </message>
    <message>
        <source>The password cipher could not be started.</source>
        <translation>Die Passwortverschlüsselung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Cannot create the key file &quot;%1&quot;: %2</source>
        <translation>Die Schlüsseldatei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the key file &quot;%1&quot;.</source>
        <translation>Die Schlüsseldatei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot read the key file &quot;%1&quot;.</source>
        <translation>Die Schlüsseldatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>Fehler 4: Die Proxydaten konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>Fehler 2: Die Proxydaten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The server&apos;s folder listing could not be read.</source>
        <translation>Die Ordnerliste des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Files go into a bucket: %1</source>
        <translation>Dateien kommen in einen Bucket: %1</translation>
    </message>
    <message>
        <source>Files lie in a bucket: %1</source>
        <translation>Dateien liegen in einem Bucket: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Fehler 1: Die Serverprofile konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed (%2 %3). It may be an attacker; the connection was refused. If the server really got a new key, remove its line from %4.</source>
        <translation>WARNUNG: Der Hostschlüssel von %1 hat sich geändert (%2 %3). Es könnte ein Angreifer sein; die Verbindung wurde abgelehnt. Hat der Server wirklich einen neuen Schlüssel erhalten, entfernen Sie seine Zeile aus %4.</translation>
    </message>
    <message>
        <source>The server refused to rename the uploaded file to %1. %2</source>
        <translation>Der Server hat sich geweigert, die hochgeladene Datei in %1 umzubenennen. %2</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Too many events, kept the first %L1</source>
        <translation>Zu viele Termine, die ersten %L1 wurden übernommen</translation>
    </message>
    <message>
        <source>outside the import window</source>
        <translation>außerhalb des Importzeitraums</translation>
    </message>
    <message>
        <source>no valid start date</source>
        <translation>kein gültiges Startdatum</translation>
    </message>
    <message>
        <source>start year out of range</source>
        <translation>Startjahr außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>invalid repeat rule</source>
        <translation>ungültige Wiederholungsregel</translation>
    </message>
    <message>
        <source>Events added: %1</source>
        <translation>Hinzugefügte Termine: %1</translation>
    </message>
    <message>
        <source>Repeats kept: %1</source>
        <translation>Beibehaltene Wiederholungen: %1</translation>
    </message>
    <message>
        <source>Occurrences expanded: %1</source>
        <translation>Einzeln eingetragene Wiederholungen: %1</translation>
    </message>
    <message>
        <source>Skipped as duplicates: %1</source>
        <translation>Als Duplikate übersprungen: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1</source>
        <translation>Als nicht unterstützt übersprungen: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1 (%2)</source>
        <translation>Als nicht unterstützt übersprungen: %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped as cancelled: %1</source>
        <translation>Als abgesagt übersprungen: %1</translation>
    </message>
    <message>
        <source>Skipped to-dos: %1</source>
        <translation>Übersprungene Aufgaben: %1</translation>
    </message>
    <message>
        <source>Times shown in: %1</source>
        <translation>Uhrzeiten angezeigt in: %1</translation>
    </message>
    <message>
        <source>%1 (the feed&apos;s zone)</source>
        <translation>%1 (Zeitzone des Feeds)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s zone)</source>
        <translation>%1 (Zeitzone dieses Computers)</translation>
    </message>
    <message>
        <source>The server could not copy %1.</source>
        <translation>Der Server konnte %1 nicht kopieren.</translation>
    </message>
    <message>
        <source>The connection dropped; trying once more.</source>
        <translation>Die Verbindung ist abgebrochen; ein neuer Versuch läuft.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2); every file on the server was left as it was.</source>
        <translation>Das Hochladen wurde nicht abgeschlossen: %1 konnte nicht an seinen Platz gesetzt werden (%2); alle Dateien auf dem Server blieben, wie sie waren.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2), and %3 could not be put back (%4); the next upload puts the files right.</source>
        <translation>Das Hochladen wurde nicht abgeschlossen: %1 konnte nicht an seinen Platz gesetzt werden (%2), und %3 konnte nicht zurückgesetzt werden (%4); das nächste Hochladen bringt die Dateien in Ordnung.</translation>
    </message>
    <message>
        <source>The upload did not complete; every file on the server was left as it was.</source>
        <translation>Das Hochladen wurde nicht abgeschlossen; alle Dateien auf dem Server blieben, wie sie waren.</translation>
    </message>
    <message>
        <source>The server refused to copy %1 to %2. %3</source>
        <translation>Der Server hat das Kopieren von %1 nach %2 abgelehnt. %3</translation>
    </message>
    <message>
        <source>The server refused to rename %1 to %2. %3</source>
        <translation>Der Server hat das Umbenennen von %1 in %2 abgelehnt. %3</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Done with errors: %1 of %2 files failed.</source>
        <translation>Fertig mit Fehlern: %1 von %2 Dateien sind fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Cannot write a temporary file.</source>
        <translation>Eine temporäre Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not put back %1: %2</source>
        <translation>%1 konnte nicht zurückgesetzt werden: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>A folder on the server has the name %1; it was left as it is.</source>
        <translation>Ein Ordner auf dem Server trägt den Namen %1; er wurde belassen, wie er ist.</translation>
    </message>
    <message>
        <source>The list of sent files could not be written (%1); the next upload sends every file again.</source>
        <translation>Die Liste der gesendeten Dateien konnte nicht geschrieben werden (%1); das nächste Hochladen sendet alle Dateien erneut.</translation>
    </message>
    <message>
        <source>Nothing is encrypted: the password and the files travel in clear.</source>
        <translation>Nichts ist verschlüsselt: Das Passwort und die Dateien werden im Klartext übertragen.</translation>
    </message>
    <message>
        <source>The login and the files are encrypted (SSH).</source>
        <translation>Die Anmeldung und die Dateien sind verschlüsselt (SSH).</translation>
    </message>
    <message>
        <source>Only the login and the commands are encrypted: the files travel in clear, where they can be read and changed on the way.</source>
        <translation>Nur die Anmeldung und die Befehle sind verschlüsselt: Die Dateien werden im Klartext übertragen und können unterwegs gelesen und verändert werden.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted.</source>
        <translation>Die Anmeldung, die Befehle und die Dateien sind verschlüsselt.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted (from the first byte, port 990).</source>
        <translation>Die Anmeldung, die Befehle und die Dateien sind verschlüsselt (ab dem ersten Byte, Port 990).</translation>
    </message>
    <message>
        <source>With an https:// address the login and the files are encrypted; with http:// they travel in clear.</source>
        <translation>Mit einer https://-Adresse sind die Anmeldung und die Dateien verschlüsselt; mit http:// werden sie im Klartext übertragen.</translation>
    </message>
    <message>
        <source>Every request is signed, so the secret key never travels; with an https:// endpoint the files are encrypted too.</source>
        <translation>Jede Anfrage wird signiert, der geheime Schlüssel wird also nie übertragen; mit einem https://-Endpunkt sind auch die Dateien verschlüsselt.</translation>
    </message>
    <message>
        <source>The host name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Der Hostname enthält einen Zeilenumbruch oder ein NUL-Zeichen; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Der Benutzername enthält einen Zeilenumbruch oder ein NUL-Zeichen; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Das Passwort enthält einen Zeilenumbruch oder ein NUL-Zeichen; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The remote folder holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Der Ordner auf dem Server enthält einen Zeilenumbruch oder ein NUL-Zeichen; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The proxy host holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Der Proxy-Host enthält einen Zeilenumbruch oder ein NUL-Zeichen; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The proxy user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Der Proxy-Benutzername enthält einen Zeilenumbruch oder ein NUL-Zeichen; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The proxy password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Das Proxy-Passwort enthält einen Zeilenumbruch oder ein NUL-Zeichen; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The host name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Der Hostname der Website „%1“ enthält einen Zeilenumbruch oder ein NUL-Zeichen. Der Server würde den Rest als eigene Befehle lesen, daher wird er abgelehnt: Entfernen Sie das Zeichen.</translation>
    </message>
    <message>
        <source>The user name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Der Benutzername der Website „%1“ enthält einen Zeilenumbruch oder ein NUL-Zeichen. Der Server würde den Rest als eigene Befehle lesen, daher wird er abgelehnt: Entfernen Sie das Zeichen.</translation>
    </message>
    <message>
        <source>The password of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Das Passwort der Website „%1“ enthält einen Zeilenumbruch oder ein NUL-Zeichen. Der Server würde den Rest als eigene Befehle lesen, daher wird es abgelehnt: Entfernen Sie das Zeichen.</translation>
    </message>
    <message>
        <source>The remote folder of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Der Ordner auf dem Server der Website „%1“ enthält einen Zeilenumbruch oder ein NUL-Zeichen. Der Server würde den Rest als eigene Befehle lesen, daher wird er abgelehnt: Entfernen Sie das Zeichen.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Copyright © Quillmoor Software.
All rights reserved.</source>
        <translation>Copyright © Quillmoor Software.
Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourDialogButton</name>
    <message>
        <source>No Color</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Weitere Farben...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourMenuButton</name>
    <message>
        <source>Custom colours</source>
        <translation>Eigene Farben</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Weitere Farben...</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Here you can change the color settings for the different types of days in your calendar.</source>
        <translation>Hier ändern Sie die Farben der verschiedenen Arten von Tagen in Ihrem Kalender.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Sets the colors of every kind of day, the fonts and the border</source>
        <translation>Legt die Farben aller Arten von Tagen, die Schriften und den Rahmen fest</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Design:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Calendar Background</source>
        <translation>Kalenderhintergrund</translation>
    </message>
    <message>
        <source>Calendar Background Color:</source>
        <translation>Hintergrundfarbe des Kalenders:</translation>
    </message>
    <message>
        <source>Month and Day Names:</source>
        <translation>Monats- und Tagesnamen:</translation>
    </message>
    <message>
        <source>Show Viewer</source>
        <translation>Vorschau zeigen</translation>
    </message>
    <message>
        <source>Mouse Over Drop Down</source>
        <translation>Aufklappliste beim Überfahren</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Schriftfarbe:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Background and Font Settings</source>
        <translation>Hintergrund und Schriften</translation>
    </message>
    <message>
        <source>Here are the settings for the background of your calendar.</source>
        <translation>Hier stellen Sie den Hintergrund Ihres Kalenders ein.</translation>
    </message>
    <message>
        <source>Background and Fonts</source>
        <translation>Hintergrund und Schriften</translation>
    </message>
    <message>
        <source>Mouse Over Border Color</source>
        <translation>Rahmenfarbe beim Überfahren</translation>
    </message>
    <message>
        <source>Mouse Over Color:</source>
        <translation>Farbe beim Überfahren:</translation>
    </message>
    <message>
        <source>Current Day Color</source>
        <translation>Farbe des heutigen Tages</translation>
    </message>
    <message>
        <source>Current Day Color:</source>
        <translation>Farbe des heutigen Tages:</translation>
    </message>
    <message>
        <source>Default Day Settings</source>
        <translation>Einstellungen für normale Tage</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have no scheduled events.</source>
        <translation>Diese Farben erhalten Tage ohne geplante Termine.</translation>
    </message>
    <message>
        <source>Default Days</source>
        <translation>Normale Tage</translation>
    </message>
    <message>
        <source>Selected Day Settings</source>
        <translation>Einstellungen für den ausgewählten Tag</translation>
    </message>
    <message>
        <source>These are the colors that will be used for the selected day.</source>
        <translation>Diese Farben erhält der ausgewählte Tag.</translation>
    </message>
    <message>
        <source>Selected Days</source>
        <translation>Ausgewählte Tage</translation>
    </message>
    <message>
        <source>Event Settings</source>
        <translation>Termin-Einstellungen</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have scheduled events.</source>
        <translation>Diese Farben erhalten Tage mit geplanten Terminen.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Holiday Settings</source>
        <translation>Feiertags-Einstellungen</translation>
    </message>
    <message>
        <source>These are the colors that will be used for holidays.</source>
        <translation>Diese Farben erhalten Feiertage.</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>Verlaufsfarbe:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Rahmenfarbe:</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>Design anwenden</translation>
    </message>
    <message>
        <source>Change Colors</source>
        <translation>Farben ändern</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>datelark::ui::DocumentRecovery</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>HH:mm &apos;on&apos; M/d/yyyy</source>
        <translation>HH:mm &apos;Uhr am&apos; d.M.yyyy</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1 from %2?</source>
        <translation>Ungesicherte Änderungen an %1 vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventDialog</name>
    <message>
        <source>Calendar Event</source>
        <translation>Kalendertermin</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Add an image to your event</source>
        <translation>Fügt Ihrem Termin ein Bild hinzu</translation>
    </message>
    <message>
        <source>Repeat this Event:</source>
        <translation>Termin wiederholen:</translation>
    </message>
    <message>
        <source>Event Length:</source>
        <translation>Dauer des Termins:</translation>
    </message>
    <message>
        <source>Event Description:</source>
        <translation>Beschreibung des Termins:</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Termin hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 end after %2, the last day a calendar can hold.</source>
        <translation>
            <numerusform>%n Tag ab %1 endet nach dem %2, dem letzten Tag, den ein Kalender fassen kann.</numerusform>
            <numerusform>%n Tage ab %1 enden nach dem %2, dem letzten Tag, den ein Kalender fassen kann.</numerusform>
        </translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>&amp;Link einfügen</translation>
    </message>
    <message>
        <source>Add &amp;Image</source>
        <translation>&amp;Bild einfügen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Repeat</source>
        <translation>&amp;Nicht wiederholen</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Täglich</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Wöchentlich</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Monatlich</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Jährlich</translation>
    </message>
    <message>
        <source>This Event Lasts &amp;Several Days:</source>
        <translation>Dieser Termin dauert &amp;mehrere Tage:</translation>
    </message>
    <message>
        <source>This Event is a &amp;Holiday</source>
        <translation>Dieser Termin ist ein &amp;Feiertag</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>T&amp;age:</translation>
    </message>
    <message>
        <source>Calendar Event – %1 to %2</source>
        <translation>Kalendertermin – %1 bis %2</translation>
    </message>
    <message>
        <source>Calendar Event – %1</source>
        <translation>Kalendertermin – %1</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventsPage</name>
    <message>
        <source>No Event - Click the + Add Event Button Below</source>
        <translation>Kein Termin – klicken Sie unten auf „Termin hinzufügen“</translation>
    </message>
    <message>
        <source>Selected Date:</source>
        <translation>Ausgewähltes Datum:</translation>
    </message>
    <message>
        <source>Click On A Date To Create An Event.</source>
        <translation>Klicken Sie auf ein Datum, um einen Termin anzulegen.</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Termine:</translation>
    </message>
    <message>
        <source>Event </source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Recur</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Termin löschen</translation>
    </message>
    <message>
        <source>Add or Remove Holidays from your Calendar</source>
        <translation>Feiertage zum Kalender hinzufügen oder daraus entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event?</source>
        <translation>Möchten Sie den ausgewählten Termin wirklich löschen?</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Termin verschieben</translation>
    </message>
    <message>
        <source>&amp;Add Event</source>
        <translation>Termin &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Ed&amp;it Event</source>
        <translation>Termin &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Event</source>
        <translation>Termin &amp;löschen</translation>
    </message>
    <message>
        <source>Add Ho&amp;lidays</source>
        <translation>&amp;Feiertage hinzufügen</translation>
    </message>
    <message>
        <source>Move Up (Alt+Up)</source>
        <translation>Nach oben (Alt+Oben)</translation>
    </message>
    <message>
        <source>Move Down (Alt+Down)</source>
        <translation>Nach unten (Alt+Unten)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
</context>
<context>
    <name>datelark::ui::FilesToUploadDialog</name>
    <message>
        <source>Files to Upload</source>
        <translation>Hochzuladende Dateien</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>Benötigte Dateien</translation>
    </message>
    <message>
        <source>For your calendar to work properly on your website, upload all of these files now.</source>
        <translation>Damit Ihr Kalender auf Ihrer Website richtig funktioniert, laden Sie jetzt alle diese Dateien hoch.</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Diese Dateien liegen in:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your calendar to appear.</source>
        <translation>Kopieren Sie diesen Code in jede Seite, auf der Ihr Kalender erscheinen soll.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Jetzt hochladen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>datelark::ui::HolidaysDialog</name>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Add Holidays</source>
        <translation>Feiertage hinzufügen</translation>
    </message>
    <message>
        <source>Some holidays of &quot;%1&quot; have been changed in this calendar. Remove them as well?</source>
        <translation>Einige Feiertage aus „%1“ wurden in diesem Kalender geändert. Sollen sie ebenfalls entfernt werden?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Remove Holidays</source>
        <translation>Feiertage entfernen</translation>
    </message>
    <message>
        <source>These holidays have been added to your calendar. To remove them uncheck the box.</source>
        <translation>Diese Feiertage wurden Ihrem Kalender hinzugefügt. Um sie zu entfernen, nehmen Sie das Häkchen heraus.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarActions</name>
    <message>
        <source>&amp;Import iCalendar…</source>
        <translation>iCalendar &amp;importieren…</translation>
    </message>
    <message>
        <source>Add the events of an iCalendar (.ics) file</source>
        <translation>Die Termine einer iCalendar-Datei (.ics) hinzufügen</translation>
    </message>
    <message>
        <source>E&amp;xport iCalendar…</source>
        <translation>iCalendar e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Write the events as an iCalendar (.ics) file</source>
        <translation>Die Termine als iCalendar-Datei (.ics) schreiben</translation>
    </message>
    <message>
        <source>Also publish an iCalendar feed</source>
        <translation>Auch einen iCalendar-Feed veröffentlichen</translation>
    </message>
    <message>
        <source>Save and upload NAME.ics beside the page</source>
        <translation>NAME.ics neben der Seite speichern und hochladen</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>iCalendar importieren</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics *.ical *.ifb);;All Files (*)</source>
        <translation>iCalendar-Dateien (*.ics *.ical *.ifb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>iCalendar exportieren</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Die Einstellung kann nicht in „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarImportDialog</name>
    <message>
        <source>Import iCalendar</source>
        <translation>iCalendar importieren</translation>
    </message>
    <message>
        <source>Events from &quot;%1&quot;</source>
        <translation>Termine aus „%1“</translation>
    </message>
    <message>
        <source>Repeats unrolled from:</source>
        <translation>Wiederholungen ausschreiben von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Times shown in:</source>
        <translation>Uhrzeiten anzeigen in:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertImageDialog</name>
    <message>
        <source>Insert Image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>Bildoptionen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</source>
        <translation>Bilder (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertLinkDialog</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Seitenvorgabe (keines)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Gleicher Rahmen (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Ganze Seite (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Neues Browserfenster (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Übergeordneter Rahmen (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Linktext</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Linkoptionen</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::MainWindow</name>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Quillmoor Datelark Files (*.xml)</source>
        <translation>Quillmoor-Datelark-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Eine Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Preview Flash</source>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Hochladen</translation>
    </message>
    <message>
        <source>Upload to your Website</source>
        <translation>Auf Ihre Website hochladen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help (PDF)</source>
        <translation>Hilfe (PDF)</translation>
    </message>
    <message>
        <source>Show Help File</source>
        <translation>Hilfedatei anzeigen</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>&amp;Termin hinzufügen</translation>
    </message>
    <message>
        <source>Add an event to your Calendar</source>
        <translation>Einen Termin zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>Color Settin&amp;gs</source>
        <translation>Farbeinstellun&amp;gen</translation>
    </message>
    <message>
        <source>Change Calendar Colors</source>
        <translation>Kalenderfarben ändern</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Tipps beim Start zeigen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Gestalten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Die Einstellung kann nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>The new language is used the next time you start Quillmoor Datelark.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Quillmoor Datelark.</translation>
    </message>
    <message>
        <source>Save changes to your file?</source>
        <translation>Änderungen an Ihrer Datei speichern?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Cannot find the file %1.</source>
        <translation>Die Datei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>You must save your file before uploading!</source>
        <translation>Sie müssen Ihre Datei vor dem Hochladen speichern!</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Show the manual in your web browser</source>
        <translation>Das Handbuch im Webbrowser anzeigen</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation>Unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Files to Upload…</source>
        <translation>Hochzuladende &amp;Dateien…</translation>
    </message>
    <message>
        <source>The files to upload and the HTML code for your page</source>
        <translation>Die hochzuladenden Dateien und der HTML-Code für Ihre Seite</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewBrowser</name>
    <message>
        <source>Save Download</source>
        <translation>Download speichern</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ProxyDialog</name>
    <message>
        <source>Proxy Server</source>
        <translation>Proxyserver</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Proxy-Hostname:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Proxy-Anmeldename:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Proxy-Passwort:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RecentFiles</name>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>Die Datei %1 gibt es nicht mehr. Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RemoteServerDialog</name>
    <message>
        <source>Remote Server</source>
        <translation>Entfernter Server</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Serververzeichnis</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Entfernter Pfad:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Dateien hierher hochladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Verbinde mit %1</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Passwort für %1 auf %2:</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>No password given; not connected.</source>
        <translation>Kein Passwort eingegeben; nicht verbunden.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbunden.</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Lade %1 hoch...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Das Zertifikat von %1 konnte nicht geprüft werden: %2</translation>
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
        <translation>Das Zertifikat des Servers konnte nicht geprüft werden:
%1

Host: %2:%3
Inhaber: %4
Aussteller: %5
Gültig: %6
SHA-256-Fingerabdruck:
%7

Verbinden Sie nur, wenn Sie wissen, dass dieses Zertifikat dem Server gehört. Vertrauen Sie ihm und möchten Sie sich verbinden?</translation>
    </message>
    <message>
        <source>Certificate trusted by the user.</source>
        <translation>Zertifikat vom Benutzer als vertrauenswürdig bestätigt.</translation>
    </message>
    <message>
        <source>Certificate refused.</source>
        <translation>Zertifikat abgelehnt.</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet (%2 %3).</source>
        <translation>Der Hostschlüssel von %1 ist noch nicht bekannt (%2 %3).</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not known yet.

Host: %1:%2
Key type: %3
SHA-256 fingerprint:
%4

Compare the fingerprint with the one your host gives you. Do you accept this key and want to connect?</source>
        <translation>Der Hostschlüssel des Servers ist noch nicht bekannt.

Host: %1:%2
Schlüsseltyp: %3
SHA-256-Fingerabdruck:
%4

Vergleichen Sie den Fingerabdruck mit dem, den Ihr Anbieter Ihnen nennt. Möchten Sie diesen Schlüssel annehmen und sich verbinden?</translation>
    </message>
    <message>
        <source>Host key accepted by the user.</source>
        <translation>Hostschlüssel vom Benutzer angenommen.</translation>
    </message>
    <message>
        <source>Host key refused.</source>
        <translation>Hostschlüssel abgelehnt.</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (%2 %3); connection refused.</source>
        <translation>Der Hostschlüssel von %1 hat sich geändert (%2 %3); Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key has changed!

Host: %1:%2
Key type: %3
SHA-256 fingerprint now:
%4

Someone may be pretending to be your server, so the connection was refused. If your host has really changed its key, remove the line of %1 from %5 and connect again.</source>
        <translation>WARNUNG: Der Hostschlüssel des Servers hat sich geändert!

Host: %1:%2
Schlüsseltyp: %3
SHA-256-Fingerabdruck jetzt:
%4

Jemand könnte sich als Ihr Server ausgeben, daher wurde die Verbindung abgelehnt. Falls Ihr Anbieter den Schlüssel wirklich geändert hat, entfernen Sie die Zeile von %1 aus %5 und verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.<byte value="xd"/>
Please check your server settings and try again.</source>
        <translation>Anmeldefehler: Benutzername und/oder Passwort sind falsch.<byte value="xd"/>
Bitte prüfen Sie Ihre Servereinstellungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Website nicht gefunden. Prüfen Sie, ob Sie mit dem Internet verbunden sind und der Hostname richtig geschrieben ist.</translation>
    </message>
    <message>
        <source>Secret key for %1 on %2:</source>
        <translation>Geheimer Schlüssel für %1 auf %2:</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n file(s), %1 unchanged</source>
        <comment>upload summary</comment>
        <translation>
            <numerusform>%n Datei gesendet, %1 unverändert</numerusform>
            <numerusform>%n Dateien gesendet, %1 unverändert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>datelark::ui::ServerProfileWizard</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Assistent für Serverprofile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Name des Serverprofils</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Wie soll dieses Serverprofil heißen?</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Profilname: (Beispiel: Meine Website)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Benutzername und Passwort</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Mit welchem Benutzernamen und Passwort verbinden Sie sich mit diesem Server?</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Wie lautet der Standard-Hostname dieses Servers?</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.mysite.com)</source>
        <translation>Hostname: (Beispiel: ftp.meinesite.de)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Standardordner auf dem Host: (optional)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Benutzen Sie einen Proxy- oder SOCKS-Server für den Internetzugang?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>Nein, ich weiß nicht einmal, was das ist.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Ja, ich benutze einen Proxy- oder SOCKS-Server.</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Herzlichen Glückwunsch, Sie haben die Servereinrichtung erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Assistent für Serverprofile (Schritt %1 von 5)</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Es gibt bereits eine Website mit diesem Namen, bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Kind of server:</source>
        <translation>Art des Servers:</translation>
    </message>
    <message>
        <source>FTP, FTPS or SFTP</source>
        <translation>FTP, FTPS oder SFTP</translation>
    </message>
    <message>
        <source>WebDAV</source>
        <translation>WebDAV</translation>
    </message>
    <message>
        <source>S3-compatible storage</source>
        <translation>S3-kompatibler Speicher</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(optional)</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Bucket:</source>
        <translation>Bucket:</translation>
    </message>
    <message>
        <source>Key prefix:</source>
        <translation>Schlüsselpräfix:</translation>
    </message>
    <message>
        <source>Access key ID:</source>
        <translation>Zugriffsschlüssel-ID:</translation>
    </message>
    <message>
        <source>Secret key:</source>
        <translation>Geheimer Schlüssel:</translation>
    </message>
    <message>
        <source>Endpoint: (example: https://s3.eu-central-1.amazonaws.com)</source>
        <translation>Endpunkt: (Beispiel: https://s3.eu-central-1.amazonaws.com)</translation>
    </message>
    <message>
        <source>Address: (example: https://dav.mysite.com/site)</source>
        <translation>Adresse: (Beispiel: https://dav.mysite.com/site)</translation>
    </message>
    <message>
        <source>&amp;Connection type:</source>
        <translation>&amp;Verbindungsart:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SettingsPanel</name>
    <message>
        <source>This image must be converted to work in Quillmoor Datelark<byte value="xd"/>
Please choose where you want to save the converted version.</source>
        <translation>Dieses Bild muss umgewandelt werden, damit es in Quillmoor Datelark funktioniert.<byte value="xd"/>
Bitte wählen Sie, wo die umgewandelte Fassung gespeichert werden soll.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Calendar Size:</source>
        <translation>Kalendergröße:</translation>
    </message>
    <message>
        <source>Calendar language:</source>
        <translation>Kalendersprache:</translation>
    </message>
    <message>
        <source>mm/dd/yy</source>
        <translation>MM/TT/JJ</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>TT/MM/JJ</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Week Starts On:</source>
        <translation>Woche beginnt am:</translation>
    </message>
    <message>
        <source>Show Event Titles in the Days</source>
        <translation>Termintitel in den Tagen zeigen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>The Month&apos;s Events</source>
        <translation>Termine des Monats</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Kommende Termine</translation>
    </message>
    <message>
        <source>Event List:</source>
        <translation>Terminliste:</translation>
    </message>
    <message>
        <source>How many upcoming events the list shows before &quot;More events&quot;</source>
        <translation>Wie viele kommende Termine die Liste vor dem Link zu weiteren Terminen zeigt</translation>
    </message>
    <message>
        <source>Events Listed:</source>
        <translation>Angezeigte Termine:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Calendar Title:</source>
        <translation>Kalendertitel:</translation>
    </message>
    <message>
        <source>Choose Colors</source>
        <translation>Farben wählen</translation>
    </message>
    <message>
        <source>Color Settings:</source>
        <translation>Farbeinstellungen:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Klang entfernen</translation>
    </message>
    <message>
        <source>Mouse Click Sound:</source>
        <translation>Mausklick-Klang:</translation>
    </message>
    <message>
        <source>Remove Background Image</source>
        <translation>Hintergrundbild entfernen</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Hintergrundbild:</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Rahmen zeigen</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Rahmenfarbe:</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Von oben nach unten</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Von unten nach oben</translation>
    </message>
    <message>
        <source>Event Transition:</source>
        <translation>Termin-Übergang:</translation>
    </message>
    <message>
        <source>Internet Explorer/WordPress</source>
        <translation>Internet Explorer/WordPress</translation>
    </message>
    <message>
        <source>Fix for Displaying Active Content:</source>
        <translation>Korrektur für die Anzeige aktiver Inhalte:</translation>
    </message>
    <message>
        <source>Day and Month Names</source>
        <translation>Tages- und Monatsnamen</translation>
    </message>
    <message>
        <source>Click a Day or Month Name to Edit:</source>
        <translation>Klicken Sie auf einen Tages- oder Monatsnamen, um ihn zu bearbeiten:</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Change Date Format</source>
        <translation>Datumsformat ändern</translation>
    </message>
    <message>
        <source>Change Week Start</source>
        <translation>Wochenbeginn ändern</translation>
    </message>
    <message>
        <source>Change Event Titles</source>
        <translation>Termintitel ändern</translation>
    </message>
    <message>
        <source>Change Event List</source>
        <translation>Terminliste ändern</translation>
    </message>
    <message>
        <source>Change Upcoming Events Shown</source>
        <translation>Anzahl kommender Termine ändern</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Titel ändern</translation>
    </message>
    <message>
        <source>Mouse Click Sound</source>
        <translation>Mausklick-Klang</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>Change Click Sound</source>
        <translation>Mausklick-Klang ändern</translation>
    </message>
    <message>
        <source>Remove Click Sound</source>
        <translation>Mausklick-Klang entfernen</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>All graphics (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</source>
        <translation>Alle Grafiken (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</translation>
    </message>
    <message>
        <source>Save Converted Image</source>
        <translation>Umgewandeltes Bild speichern</translation>
    </message>
    <message>
        <source>JPEG Bitmap (JPG,JPEG) (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (JPG, JPEG) (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Change Background Image</source>
        <translation>Hintergrundbild ändern</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Rahmen ändern</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Rahmenfarbe ändern</translation>
    </message>
    <message>
        <source>Change Transition</source>
        <translation>Übergang ändern</translation>
    </message>
    <message>
        <source>Change Active Content Fix</source>
        <translation>Korrektur für aktive Inhalte ändern</translation>
    </message>
    <message>
        <source>A month name cannot be empty.</source>
        <translation>Ein Monatsname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Change Month Names</source>
        <translation>Monatsnamen ändern</translation>
    </message>
    <message>
        <source>A day name cannot be empty.</source>
        <translation>Ein Tagesname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Change Day Names</source>
        <translation>Tagesnamen ändern</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play the click sound</source>
        <translation>Klickton abspielen</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SitesDialog</name>
    <message>
        <source>My Sites</source>
        <translation>Meine Websites</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Passiver Modus</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Verbunden bleiben</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Zeitlimit (Sek.)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Startordner auf dem Host</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Lokaler Startordner</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>Proxy einrichten</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Passwords are kept in the system keyring.</source>
        <translation>Passwörter werden im Schlüsselbund des Systems aufbewahrt.</translation>
    </message>
    <message>
        <source>Passwords are kept enciphered in your settings file.</source>
        <translation>Passwörter werden verschlüsselt in Ihrer Einstellungsdatei aufbewahrt.</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Es gibt bereits eine Website mit diesem Namen, bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Möchten Sie das Website-Profil %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(optional)</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Bucket</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Access Key ID</source>
        <translation>Zugriffsschlüssel-ID</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Geheimer Schlüssel</translation>
    </message>
</context>
<context>
    <name>datelark::ui::TipsDialog</name>
    <message>
        <source>Quick Tips</source>
        <translation>Kurztipps</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Tipps beim Start zeigen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
