<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>datelark::CoreText</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan ‘%1’ niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name.</source>
        <translation>Kan geen bestand zonder naam schrijven.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Kan ‘%1’ niet lezen: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>‘%1’ is geen geldige kleurwaarde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>‘%1’ is geen geldige datum</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Kan de map ‘%1’ niet maken.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is being written by another program.</source>
        <translation>Het instellingenbestand ‘%1’ wordt door een ander programma geschreven.</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>het vergrendelingsbestand kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>Kan de afbeelding ‘%1’ niet lezen: %2</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2</source>
        <translation>Kan de afbeelding niet opslaan als ‘%1’: %2</translation>
    </message>
    <message>
        <source>Cannot write the file: its path is too long.</source>
        <translation>Kan het bestand niet schrijven: het pad is te lang.</translation>
    </message>
    <message>
        <source>Cannot write the calendar: the folder &quot;%1&quot; does not exist.</source>
        <translation>Kan de kalender niet schrijven: de map ‘%1’ bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot find the picture %1.</source>
        <translation>Kan de afbeelding %1 niet vinden.</translation>
    </message>
    <message>
        <source>%1 is not a picture.</source>
        <translation>%1 is geen afbeelding.</translation>
    </message>
    <message>
        <source>The mouse click sound &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>Het geluid bij muisklik ‘%1’ staat niet in de map ‘%2’.</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>De achtergrondafbeelding ‘%1’ staat niet in de map ‘%2’.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>De afbeelding ‘%1’ staat niet in de map ‘%2’.</translation>
    </message>
    <message>
        <source>You must save your flash to see the HTML!</source>
        <translation>Sla uw kalender op om de HTML te zien!</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program (%2, process %3); try again when it has finished.</source>
        <translation>De kalender ‘%1’ wordt door een ander programma gewijzigd (%2, proces %3); probeer het opnieuw als dat klaar is.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program; try again when it has finished.</source>
        <translation>De kalender ‘%1’ wordt door een ander programma gewijzigd; probeer het opnieuw als dat klaar is.</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>het vergrendelingsbestand ‘%1’ kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Left out the event of %1 (&quot;%2&quot;): a calendar holds no date after %3.</source>
        <translation>De activiteit van %1 (‘%2’) is weggelaten: een kalender bevat geen datum na %3.</translation>
    </message>
    <message>
        <source>This file cannot be opened in Quillmoor Datelark!</source>
        <translation>Dit bestand kan niet in Quillmoor Datelark worden geopend!</translation>
    </message>
    <message>
        <source>The file is not a valid XML file: %1 (at byte %2).</source>
        <translation>Het bestand is geen geldig XML-bestand: %1 (bij byte %2).</translation>
    </message>
    <message>
        <source>The event of %1 ends after %2, the last day a calendar can hold.</source>
        <translation>De activiteit van %1 eindigt na %2, de laatste dag die een kalender kan bevatten.</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; cannot be read. %2</source>
        <translation>Kan de lijst met feestdagen ‘%1’ niet lezen. %2</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; is not a valid XML file: %2 (at byte %3).</source>
        <translation>De lijst met feestdagen ‘%1’ is geen geldig XML-bestand: %2 (bij byte %3).</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; has no &quot;holidays&quot; element.</source>
        <translation>De lijst met feestdagen ‘%1’ heeft geen element ‘holidays’.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has no date.</source>
        <translation>Feestdag %1 van ‘%2’ heeft geen datum.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has the date &quot;%3&quot;, which is not a month/day date.</source>
        <translation>Feestdag %1 van ‘%2’ heeft de datum ‘%3’, die geen datum in de vorm maand/dag is.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; must hold exactly one text.</source>
        <translation>Feestdag %1 van ‘%2’ moet precies één tekst bevatten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an iCalendar file: %2. Nothing was imported.</source>
        <translation>‘%1’ is geen iCalendar-bestand: %2. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to import: %2. Nothing was imported.</source>
        <translation>‘%1’ is te groot om te importeren: %2. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>het is groter dan %L1 MB</translation>
    </message>
    <message>
        <source>line %L1 is not valid UTF-8 text</source>
        <translation>regel %L1 is geen geldige UTF-8-tekst</translation>
    </message>
    <message>
        <source>it has more than %L1 lines</source>
        <translation>het heeft meer dan %L1 regels</translation>
    </message>
    <message>
        <source>it holds null characters</source>
        <translation>het bevat nultekens</translation>
    </message>
    <message>
        <source>it does not begin with BEGIN:VCALENDAR</source>
        <translation>het begint niet met BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>it ends before END:VCALENDAR (is it cut short?)</source>
        <translation>het eindigt vóór END:VCALENDAR (is het afgebroken?)</translation>
    </message>
    <message>
        <source>Cannot read the iCalendar file: its name is empty.</source>
        <translation>Kan het iCalendar-bestand niet lezen: de naam is leeg.</translation>
    </message>
    <message>
        <source>libical cannot read it</source>
        <translation>libical kan het niet lezen</translation>
    </message>
    <message>
        <source>it holds no VCALENDAR</source>
        <translation>het bevat geen VCALENDAR</translation>
    </message>
    <message>
        <source>Element does not contain a single text node (%1)</source>
        <translation>Het element bevat niet precies één tekstknooppunt (%1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: byte %1 (line %2) holds 0x%3, which is not part of a UTF-8 character. Save it as UTF-8, or name its encoding in its first line (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</source>
        <translation>Het bestand is geen UTF-8-tekst: byte %1 (regel %2) bevat 0x%3, dat geen deel is van een UTF-8-teken. Sla het op als UTF-8, of noem de codering in de eerste regel (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</translation>
    </message>
    <message>
        <source>The file is not %1 text: some of its bytes are no characters in that encoding.</source>
        <translation>Het bestand is geen %1-tekst: sommige bytes zijn in die codering geen tekens.</translation>
    </message>
    <message>
        <source>The file is written in the encoding &quot;%1&quot;, which Quillmoor Datelark cannot read.</source>
        <translation>Het bestand is geschreven in de codering ‘%1’, die Quillmoor Datelark niet kan lezen.</translation>
    </message>
    <message>
        <source>The file names the encoding &quot;%1&quot; but is not written in it.</source>
        <translation>Het bestand noemt de codering ‘%1’, maar is daar niet in geschreven.</translation>
    </message>
    <message>
        <source>Could not allocate memory</source>
        <translation>Kan geen geheugen toewijzen</translation>
    </message>
    <message>
        <source>Internal error occurred</source>
        <translation>Er is een interne fout opgetreden</translation>
    </message>
    <message>
        <source>Could not determine tag type</source>
        <translation>Kan het type tag niet bepalen</translation>
    </message>
    <message>
        <source>Error parsing document declaration/processing instruction</source>
        <translation>Fout in de documentdeclaratie of een verwerkingsinstructie</translation>
    </message>
    <message>
        <source>Error parsing comment</source>
        <translation>Fout in een opmerking</translation>
    </message>
    <message>
        <source>Error parsing CDATA section</source>
        <translation>Fout in een CDATA-sectie</translation>
    </message>
    <message>
        <source>Error parsing document type declaration</source>
        <translation>Fout in de documenttypedeclaratie</translation>
    </message>
    <message>
        <source>Error parsing PCDATA section</source>
        <translation>Fout in een tekstsectie (PCDATA)</translation>
    </message>
    <message>
        <source>Error parsing start element tag</source>
        <translation>Fout in een begintag</translation>
    </message>
    <message>
        <source>Error parsing element attribute</source>
        <translation>Fout in een attribuut van een element</translation>
    </message>
    <message>
        <source>Error parsing end element tag</source>
        <translation>Fout in een eindtag</translation>
    </message>
    <message>
        <source>Start-end tags mismatch</source>
        <translation>Begin- en eindtag komen niet overeen</translation>
    </message>
    <message>
        <source>No document element found</source>
        <translation>Geen documentelement gevonden</translation>
    </message>
    <message>
        <source>The server has no room for the file (it answered &quot;%1&quot;).</source>
        <translation>De server heeft geen ruimte voor het bestand (antwoord: ‘%1’).</translation>
    </message>
    <message>
        <source>The server aborted the transfer (it answered &quot;%1&quot;).</source>
        <translation>De server heeft de overdracht afgebroken (antwoord: ‘%1’).</translation>
    </message>
    <message>
        <source>The proxy server %1 (%2) did not answer. Check Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>De proxyserver %1 (%2) antwoordde niet. Controleer ‘Proxy instellen’, of maak de hostnaam van de proxy leeg om direct verbinding te maken.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>De server heeft niet binnen %1 seconden geantwoord.</translation>
    </message>
    <message>
        <source>The server answered &quot;%1&quot;.</source>
        <translation>De server antwoordde ‘%1’.</translation>
    </message>
    <message>
        <source>Cannot write the local file &quot;%1&quot;: %2</source>
        <translation>Kan het lokale bestand ‘%1’ niet schrijven: %2</translation>
    </message>
    <message>
        <source>The FTP library could not be started.</source>
        <translation>De FTP-bibliotheek kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The server at %1 port %2 speaks FTP, not SFTP (it answered &quot;%3&quot;). Choose an FTP connection type for this site, or the server&apos;s SFTP port.</source>
        <translation>De server %1 op poort %2 spreekt FTP, geen SFTP (antwoord: ‘%3’). Kies een FTP-verbindingstype voor deze site, of de SFTP-poort van de server.</translation>
    </message>
    <message>
        <source>the server answered &quot;%1&quot;</source>
        <translation>de server antwoordde ‘%1’</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2); &quot;%3&quot; is open instead.</source>
        <translation>De map ‘%1’ kon niet worden geopend (%2); in plaats daarvan is ‘%3’ geopend.</translation>
    </message>
    <message>
        <source>Could not list the folder: %1</source>
        <translation>Kan de inhoud van de map niet opvragen: %1</translation>
    </message>
    <message>
        <source>Cannot read the local file &quot;%1&quot;.</source>
        <translation>Kan het lokale bestand ‘%1’ niet lezen.</translation>
    </message>
    <message>
        <source>The connection dropped; sending %1 once more.</source>
        <translation>De verbinding is verbroken; %1 wordt opnieuw verzonden.</translation>
    </message>
    <message>
        <source>The server refused to put the uploaded file in place as %1%2; the file on the server was left as it was.</source>
        <translation>De server weigerde het geüploade bestand als %1 te plaatsen%2; het bestand op de server is gebleven zoals het was.</translation>
    </message>
    <message>
        <source> (it answered &quot;%1&quot;)</source>
        <translation> (antwoord: ‘%1’)</translation>
    </message>
    <message>
        <source>The transfer library could not be started.</source>
        <translation>De overdrachtsbibliotheek kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Could not open the folder %1: %2</source>
        <translation>Kan de map %1 niet openen: %2</translation>
    </message>
    <message>
        <source>The server has no room left for the file (%1).</source>
        <translation>De server heeft geen ruimte meer voor het bestand (%1).</translation>
    </message>
    <message>
        <source>The proxy type &quot;%1&quot; is not known.</source>
        <translation>Het proxytype ‘%1’ is onbekend.</translation>
    </message>
    <message>
        <source>The proxy type &quot;Relay&quot; is not supported. Choose another type in Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>Het proxytype ‘Relay’ wordt niet ondersteund. Kies een ander type in ‘Proxy instellen’, of maak de hostnaam van de proxy leeg om direct verbinding te maken.</translation>
    </message>
    <message>
        <source>Host not found.</source>
        <translation>Host niet gevonden.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Kan geen verbinding maken met de server.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>De server heeft de gebruikersnaam of het wachtwoord geweigerd.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>De server heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Niet verbonden.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified and was not trusted.</source>
        <translation>Het certificaat van de server kon niet worden gecontroleerd en werd niet vertrouwd.</translation>
    </message>
    <message>
        <source>The server&apos;s host key is unknown and was not accepted.</source>
        <translation>De hostsleutel van de server is onbekend en werd niet geaccepteerd.</translation>
    </message>
    <message>
        <source>The server&apos;s host key has changed; the connection was refused.</source>
        <translation>De hostsleutel van de server is gewijzigd; de verbinding werd geweigerd.</translation>
    </message>
    <message>
        <source>This proxy type is not supported.</source>
        <translation>Dit type proxy wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The proxy server could not be used.</source>
        <translation>De proxyserver kon niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>Het lokale bestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The remote file or folder does not exist.</source>
        <translation>Het externe bestand of de externe map bestaat niet.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>De overdracht is mislukt.</translation>
    </message>
    <message>
        <source>The server reported an error.</source>
        <translation>De server heeft een fout gemeld.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>De verbinding met de server is verbroken.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>De beveiligde verbinding kon niet tot stand worden gebracht.</translation>
    </message>
    <message>
        <source>Invalid name or path.</source>
        <translation>Ongeldige naam of ongeldig pad.</translation>
    </message>
    <message>
        <source>The server has no room for the file.</source>
        <translation>De server heeft geen ruimte voor het bestand.</translation>
    </message>
    <message>
        <source>The server aborted the transfer.</source>
        <translation>De server heeft de overdracht afgebroken.</translation>
    </message>
    <message>
        <source>The server speaks another protocol than the one chosen.</source>
        <translation>De server gebruikt een ander protocol dan het gekozen protocol.</translation>
    </message>
    <message>
        <source>Error %1.</source>
        <translation>Fout %1.</translation>
    </message>
    <message>
        <source>The password cipher could not be started.</source>
        <translation>De wachtwoordversleuteling kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Cannot create the key file &quot;%1&quot;: %2</source>
        <translation>Kan het sleutelbestand ‘%1’ niet maken: %2</translation>
    </message>
    <message>
        <source>Cannot write the key file &quot;%1&quot;.</source>
        <translation>Kan het sleutelbestand ‘%1’ niet schrijven.</translation>
    </message>
    <message>
        <source>Cannot read the key file &quot;%1&quot;.</source>
        <translation>Kan het sleutelbestand ‘%1’ niet lezen.</translation>
    </message>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>Fout 4: kan de proxygegevens niet openen.</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>Fout 2: kan de proxygegevens niet opslaan.</translation>
    </message>
    <message>
        <source>The server&apos;s folder listing could not be read.</source>
        <translation>De maplijst van de server kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Files go into a bucket: %1</source>
        <translation>Bestanden horen in een bucket: %1</translation>
    </message>
    <message>
        <source>Files lie in a bucket: %1</source>
        <translation>Bestanden staan in een bucket: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Fout 1: kan de serverprofielen niet opslaan.</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed (%2 %3). It may be an attacker; the connection was refused. If the server really got a new key, remove its line from %4.</source>
        <translation>WAARSCHUWING: de hostsleutel van %1 is gewijzigd (%2 %3). Het kan om een aanvaller gaan; de verbinding werd geweigerd. Heeft de server echt een nieuwe sleutel gekregen, verwijder dan de regel ervan uit %4.</translation>
    </message>
    <message>
        <source>The server refused to rename the uploaded file to %1. %2</source>
        <translation>De server weigerde het geüploade bestand te hernoemen naar %1. %2</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Het antwoord van de server kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Too many events, kept the first %L1</source>
        <translation>Te veel activiteiten, de eerste %L1 zijn behouden</translation>
    </message>
    <message>
        <source>outside the import window</source>
        <translation>buiten de importperiode</translation>
    </message>
    <message>
        <source>no valid start date</source>
        <translation>geen geldige begindatum</translation>
    </message>
    <message>
        <source>start year out of range</source>
        <translation>beginjaar buiten bereik</translation>
    </message>
    <message>
        <source>invalid repeat rule</source>
        <translation>ongeldige herhalingsregel</translation>
    </message>
    <message>
        <source>Events added: %1</source>
        <translation>Toegevoegde activiteiten: %1</translation>
    </message>
    <message>
        <source>Repeats kept: %1</source>
        <translation>Behouden herhalingen: %1</translation>
    </message>
    <message>
        <source>Occurrences expanded: %1</source>
        <translation>Uitgeschreven herhalingen: %1</translation>
    </message>
    <message>
        <source>Skipped as duplicates: %1</source>
        <translation>Overgeslagen als dubbel: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1</source>
        <translation>Overgeslagen als niet ondersteund: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1 (%2)</source>
        <translation>Overgeslagen als niet ondersteund: %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped as cancelled: %1</source>
        <translation>Overgeslagen als geannuleerd: %1</translation>
    </message>
    <message>
        <source>Skipped to-dos: %1</source>
        <translation>Overgeslagen taken: %1</translation>
    </message>
    <message>
        <source>Times shown in: %1</source>
        <translation>Tijden getoond in: %1</translation>
    </message>
    <message>
        <source>%1 (the feed&apos;s zone)</source>
        <translation>%1 (tijdzone van de feed)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s zone)</source>
        <translation>%1 (tijdzone van deze computer)</translation>
    </message>
    <message>
        <source>The server could not copy %1.</source>
        <translation>De server kon %1 niet kopiëren.</translation>
    </message>
    <message>
        <source>The connection dropped; trying once more.</source>
        <translation>De verbinding is verbroken; nog één poging.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2); every file on the server was left as it was.</source>
        <translation>Het uploaden is niet voltooid: %1 kon niet op zijn plaats worden gezet (%2); alle bestanden op de server zijn gebleven zoals ze waren.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2), and %3 could not be put back (%4); the next upload puts the files right.</source>
        <translation>Het uploaden is niet voltooid: %1 kon niet op zijn plaats worden gezet (%2) en %3 kon niet worden teruggezet (%4); de volgende upload zet de bestanden recht.</translation>
    </message>
    <message>
        <source>The upload did not complete; every file on the server was left as it was.</source>
        <translation>Het uploaden is niet voltooid; alle bestanden op de server zijn gebleven zoals ze waren.</translation>
    </message>
    <message>
        <source>The server refused to copy %1 to %2. %3</source>
        <translation>De server weigerde %1 naar %2 te kopiëren. %3</translation>
    </message>
    <message>
        <source>The server refused to rename %1 to %2. %3</source>
        <translation>De server weigerde %1 te hernoemen naar %2. %3</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Klaar.</translation>
    </message>
    <message>
        <source>Done with errors: %1 of %2 files failed.</source>
        <translation>Klaar met fouten: %1 van %2 bestanden mislukt.</translation>
    </message>
    <message>
        <source>Cannot write a temporary file.</source>
        <translation>Kan geen tijdelijk bestand schrijven.</translation>
    </message>
    <message>
        <source>Could not put back %1: %2</source>
        <translation>Kon %1 niet terugzetten: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Kon %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>A folder on the server has the name %1; it was left as it is.</source>
        <translation>Een map op de server heet %1; die is gelaten zoals hij is.</translation>
    </message>
    <message>
        <source>The list of sent files could not be written (%1); the next upload sends every file again.</source>
        <translation>De lijst met verzonden bestanden kon niet worden geschreven (%1); de volgende upload verzendt alle bestanden opnieuw.</translation>
    </message>
    <message>
        <source>Nothing is encrypted: the password and the files travel in clear.</source>
        <translation>Niets is versleuteld: het wachtwoord en de bestanden gaan onversleuteld over de lijn.</translation>
    </message>
    <message>
        <source>The login and the files are encrypted (SSH).</source>
        <translation>De aanmelding en de bestanden zijn versleuteld (SSH).</translation>
    </message>
    <message>
        <source>Only the login and the commands are encrypted: the files travel in clear, where they can be read and changed on the way.</source>
        <translation>Alleen de aanmelding en de opdrachten zijn versleuteld: de bestanden gaan onversleuteld over de lijn en kunnen onderweg worden gelezen en gewijzigd.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted.</source>
        <translation>De aanmelding, de opdrachten en de bestanden zijn versleuteld.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted (from the first byte, port 990).</source>
        <translation>De aanmelding, de opdrachten en de bestanden zijn versleuteld (vanaf de eerste byte, poort 990).</translation>
    </message>
    <message>
        <source>With an https:// address the login and the files are encrypted; with http:// they travel in clear.</source>
        <translation>Met een https://-adres zijn de aanmelding en de bestanden versleuteld; met http:// gaan ze onversleuteld over de lijn.</translation>
    </message>
    <message>
        <source>Every request is signed, so the secret key never travels; with an https:// endpoint the files are encrypted too.</source>
        <translation>Elk verzoek wordt ondertekend, dus de geheime sleutel gaat nooit over de lijn; met een https://-eindpunt zijn ook de bestanden versleuteld.</translation>
    </message>
    <message>
        <source>The host name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>De hostnaam bevat een regeleinde of een NUL-teken; er is niets naar de server verzonden.</translation>
    </message>
    <message>
        <source>The user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>De gebruikersnaam bevat een regeleinde of een NUL-teken; er is niets naar de server verzonden.</translation>
    </message>
    <message>
        <source>The password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Het wachtwoord bevat een regeleinde of een NUL-teken; er is niets naar de server verzonden.</translation>
    </message>
    <message>
        <source>The remote folder holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>De externe map bevat een regeleinde of een NUL-teken; er is niets naar de server verzonden.</translation>
    </message>
    <message>
        <source>The proxy host holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>De proxyhost bevat een regeleinde of een NUL-teken; er is niets naar de server verzonden.</translation>
    </message>
    <message>
        <source>The proxy user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>De proxygebruikersnaam bevat een regeleinde of een NUL-teken; er is niets naar de server verzonden.</translation>
    </message>
    <message>
        <source>The proxy password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Het proxywachtwoord bevat een regeleinde of een NUL-teken; er is niets naar de server verzonden.</translation>
    </message>
    <message>
        <source>The host name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>De hostnaam van de site ‘%1’ bevat een regeleinde of een NUL-teken. De server zou de rest als eigen opdrachten lezen, dus wordt dit geweigerd: verwijder het teken.</translation>
    </message>
    <message>
        <source>The user name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>De gebruikersnaam van de site ‘%1’ bevat een regeleinde of een NUL-teken. De server zou de rest als eigen opdrachten lezen, dus wordt dit geweigerd: verwijder het teken.</translation>
    </message>
    <message>
        <source>The password of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Het wachtwoord van de site ‘%1’ bevat een regeleinde of een NUL-teken. De server zou de rest als eigen opdrachten lezen, dus wordt dit geweigerd: verwijder het teken.</translation>
    </message>
    <message>
        <source>The remote folder of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>De externe map van de site ‘%1’ bevat een regeleinde of een NUL-teken. De server zou de rest als eigen opdrachten lezen, dus wordt dit geweigerd: verwijder het teken.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Copyright © Quillmoor Software.
All rights reserved.</source>
        <translation>Copyright © Quillmoor Software.
Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourDialogButton</name>
    <message>
        <source>No Color</source>
        <translation>Geen kleur</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Meer kleuren...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourMenuButton</name>
    <message>
        <source>Custom colours</source>
        <translation>Eigen kleuren</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Meer kleuren...</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Randkleur</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Here you can change the color settings for the different types of days in your calendar.</source>
        <translation>Hier wijzigt u de kleuren van de verschillende soorten dagen in uw kalender.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Sets the colors of every kind of day, the fonts and the border</source>
        <translation>Stelt de kleuren van elke soort dag, de lettertypen en de rand in</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Thema:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparant</translation>
    </message>
    <message>
        <source>Calendar Background</source>
        <translation>Kalenderachtergrond</translation>
    </message>
    <message>
        <source>Calendar Background Color:</source>
        <translation>Achtergrondkleur van de kalender:</translation>
    </message>
    <message>
        <source>Month and Day Names:</source>
        <translation>Namen van maanden en dagen:</translation>
    </message>
    <message>
        <source>Show Viewer</source>
        <translation>Voorbeeld tonen</translation>
    </message>
    <message>
        <source>Mouse Over Drop Down</source>
        <translation>Uitklaplijst bij aanwijzen</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Tekstkleur:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Achtergrond:</translation>
    </message>
    <message>
        <source>Background and Font Settings</source>
        <translation>Instellingen voor achtergrond en lettertypen</translation>
    </message>
    <message>
        <source>Here are the settings for the background of your calendar.</source>
        <translation>Hier staan de instellingen voor de achtergrond van uw kalender.</translation>
    </message>
    <message>
        <source>Background and Fonts</source>
        <translation>Achtergrond en lettertypen</translation>
    </message>
    <message>
        <source>Mouse Over Border Color</source>
        <translation>Randkleur bij aanwijzen</translation>
    </message>
    <message>
        <source>Mouse Over Color:</source>
        <translation>Kleur bij aanwijzen:</translation>
    </message>
    <message>
        <source>Current Day Color</source>
        <translation>Kleur van vandaag</translation>
    </message>
    <message>
        <source>Current Day Color:</source>
        <translation>Kleur van vandaag:</translation>
    </message>
    <message>
        <source>Default Day Settings</source>
        <translation>Instellingen voor gewone dagen</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have no scheduled events.</source>
        <translation>Deze kleuren krijgen dagen zonder geplande activiteiten.</translation>
    </message>
    <message>
        <source>Default Days</source>
        <translation>Gewone dagen</translation>
    </message>
    <message>
        <source>Selected Day Settings</source>
        <translation>Instellingen voor de geselecteerde dag</translation>
    </message>
    <message>
        <source>These are the colors that will be used for the selected day.</source>
        <translation>Deze kleuren krijgt de geselecteerde dag.</translation>
    </message>
    <message>
        <source>Selected Days</source>
        <translation>Geselecteerde dagen</translation>
    </message>
    <message>
        <source>Event Settings</source>
        <translation>Instellingen voor activiteiten</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have scheduled events.</source>
        <translation>Deze kleuren krijgen dagen met geplande activiteiten.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Activiteiten</translation>
    </message>
    <message>
        <source>Holiday Settings</source>
        <translation>Instellingen voor feestdagen</translation>
    </message>
    <message>
        <source>These are the colors that will be used for holidays.</source>
        <translation>Deze kleuren krijgen feestdagen.</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feestdagen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>Verloopkleur:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Randkleur:</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>Thema toepassen</translation>
    </message>
    <message>
        <source>Change Colors</source>
        <translation>Kleuren wijzigen</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>datelark::ui::DocumentRecovery</name>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>HH:mm &apos;on&apos; M/d/yyyy</source>
        <translation>HH:mm &apos;op&apos; d-M-yyyy</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1 from %2?</source>
        <translation>Niet-opgeslagen wijzigingen aan %1 van %2 herstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventDialog</name>
    <message>
        <source>Calendar Event</source>
        <translation>Kalenderactiviteit</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstreept</translation>
    </message>
    <message>
        <source>Add an image to your event</source>
        <translation>Een afbeelding aan uw activiteit toevoegen</translation>
    </message>
    <message>
        <source>Repeat this Event:</source>
        <translation>Deze activiteit herhalen:</translation>
    </message>
    <message>
        <source>Event Length:</source>
        <translation>Duur van de activiteit:</translation>
    </message>
    <message>
        <source>Event Description:</source>
        <translation>Beschrijving van de activiteit:</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Activiteit bewerken</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Activiteit toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 end after %2, the last day a calendar can hold.</source>
        <translation>
            <numerusform>%n dag vanaf %1 eindigt na %2, de laatste dag die een kalender kan bevatten.</numerusform>
            <numerusform>%n dagen vanaf %1 eindigen na %2, de laatste dag die een kalender kan bevatten.</numerusform>
        </translation>
    </message>
    <message>
        <source>U</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>&amp;Link invoegen</translation>
    </message>
    <message>
        <source>Add &amp;Image</source>
        <translation>Afbeelding &amp;invoegen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Repeat</source>
        <translation>&amp;Niet herhalen</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Dagelijks</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Wekelijks</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Maandelijks</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Jaarlijks</translation>
    </message>
    <message>
        <source>This Event Lasts &amp;Several Days:</source>
        <translation>Deze activiteit duurt &amp;meerdere dagen:</translation>
    </message>
    <message>
        <source>This Event is a &amp;Holiday</source>
        <translation>Deze activiteit is een &amp;feestdag</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>D&amp;agen:</translation>
    </message>
    <message>
        <source>Calendar Event – %1 to %2</source>
        <translation>Kalenderactiviteit – %1 tot %2</translation>
    </message>
    <message>
        <source>Calendar Event – %1</source>
        <translation>Kalenderactiviteit – %1</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventsPage</name>
    <message>
        <source>No Event - Click the + Add Event Button Below</source>
        <translation>Geen activiteit – klik hieronder op ‘Activiteit toevoegen’</translation>
    </message>
    <message>
        <source>Selected Date:</source>
        <translation>Geselecteerde datum:</translation>
    </message>
    <message>
        <source>Click On A Date To Create An Event.</source>
        <translation>Klik op een datum om een activiteit te maken.</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Activiteiten:</translation>
    </message>
    <message>
        <source>Event </source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>Recur</source>
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Activiteit verwijderen</translation>
    </message>
    <message>
        <source>Add or Remove Holidays from your Calendar</source>
        <translation>Feestdagen aan uw kalender toevoegen of eruit verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event?</source>
        <translation>Weet u zeker dat u de geselecteerde activiteit wilt verwijderen?</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Activiteit verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Add Event</source>
        <translation>Activiteit &amp;toevoegen</translation>
    </message>
    <message>
        <source>Ed&amp;it Event</source>
        <translation>Activiteit &amp;bewerken</translation>
    </message>
    <message>
        <source>&amp;Delete Event</source>
        <translation>Activiteit &amp;verwijderen</translation>
    </message>
    <message>
        <source>Add Ho&amp;lidays</source>
        <translation>&amp;Feestdagen toevoegen</translation>
    </message>
    <message>
        <source>Move Up (Alt+Up)</source>
        <translation>Omhoog (Alt+Omhoog)</translation>
    </message>
    <message>
        <source>Move Down (Alt+Down)</source>
        <translation>Omlaag (Alt+Omlaag)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Omh&amp;oog</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Omlaa&amp;g</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
</context>
<context>
    <name>datelark::ui::FilesToUploadDialog</name>
    <message>
        <source>Files to Upload</source>
        <translation>Te uploaden bestanden</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>Benodigde bestanden</translation>
    </message>
    <message>
        <source>For your calendar to work properly on your website, upload all of these files now.</source>
        <translation>Upload nu al deze bestanden, zodat uw kalender goed werkt op uw website.</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Deze bestanden staan in:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your calendar to appear.</source>
        <translation>Kopieer en plak deze code op elke pagina waarop uw kalender moet verschijnen.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Nu uploaden</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
</context>
<context>
    <name>datelark::ui::HolidaysDialog</name>
    <message>
        <source>Holidays</source>
        <translation>Feestdagen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Add Holidays</source>
        <translation>Feestdagen toevoegen</translation>
    </message>
    <message>
        <source>Some holidays of &quot;%1&quot; have been changed in this calendar. Remove them as well?</source>
        <translation>Enkele feestdagen van ‘%1’ zijn in deze kalender gewijzigd. Deze ook verwijderen?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behouden</translation>
    </message>
    <message>
        <source>Remove Holidays</source>
        <translation>Feestdagen verwijderen</translation>
    </message>
    <message>
        <source>These holidays have been added to your calendar. To remove them uncheck the box.</source>
        <translation>Deze feestdagen zijn aan uw kalender toegevoegd. Vink het vakje uit om ze te verwijderen.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarActions</name>
    <message>
        <source>&amp;Import iCalendar…</source>
        <translation>iCalendar &amp;importeren…</translation>
    </message>
    <message>
        <source>Add the events of an iCalendar (.ics) file</source>
        <translation>De activiteiten uit een iCalendar-bestand (.ics) toevoegen</translation>
    </message>
    <message>
        <source>E&amp;xport iCalendar…</source>
        <translation>iCalendar e&amp;xporteren…</translation>
    </message>
    <message>
        <source>Write the events as an iCalendar (.ics) file</source>
        <translation>De activiteiten als iCalendar-bestand (.ics) opslaan</translation>
    </message>
    <message>
        <source>Also publish an iCalendar feed</source>
        <translation>Ook een iCalendar-feed publiceren</translation>
    </message>
    <message>
        <source>Save and upload NAME.ics beside the page</source>
        <translation>NAAM.ics naast de pagina opslaan en uploaden</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>iCalendar importeren</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics *.ical *.ifb);;All Files (*)</source>
        <translation>iCalendar-bestanden (*.ics *.ical *.ifb);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>iCalendar exporteren</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)</source>
        <translation>iCalendar-bestanden (*.ics)</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Kan de instelling niet opslaan in ‘%1’.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarImportDialog</name>
    <message>
        <source>Import iCalendar</source>
        <translation>iCalendar importeren</translation>
    </message>
    <message>
        <source>Events from &quot;%1&quot;</source>
        <translation>Activiteiten uit ‘%1’</translation>
    </message>
    <message>
        <source>Repeats unrolled from:</source>
        <translation>Herhalingen uitgeschreven vanaf:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>tot:</translation>
    </message>
    <message>
        <source>Times shown in:</source>
        <translation>Tijden getoond in:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertImageDialog</name>
    <message>
        <source>Insert Image</source>
        <translation>Afbeelding invoegen</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>Afbeeldingsopties</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</source>
        <translation>Afbeeldingen (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertLinkDialog</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Standaard van de pagina (geen)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Zelfde frame (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Hele pagina (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Nieuw browservenster (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Bovenliggend frame (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Link invoegen</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Linktekst</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Linkopties</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Doel:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::MainWindow</name>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Quillmoor Datelark Files (*.xml)</source>
        <translation>Quillmoor Datelark-bestanden (*.xml)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Een bestand openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>Preview Flash</source>
        <translation>Voorbeeld tonen</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Uploaden</translation>
    </message>
    <message>
        <source>Upload to your Website</source>
        <translation>Naar uw website uploaden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Help (PDF)</source>
        <translation>Help (PDF)</translation>
    </message>
    <message>
        <source>Show Help File</source>
        <translation>Helpbestand tonen</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>Activiteit &amp;toevoegen</translation>
    </message>
    <message>
        <source>Add an event to your Calendar</source>
        <translation>Een activiteit aan uw kalender toevoegen</translation>
    </message>
    <message>
        <source>Color Settin&amp;gs</source>
        <translation>Kleurinstellin&amp;gen</translation>
    </message>
    <message>
        <source>Change Calendar Colors</source>
        <translation>Kalenderkleuren wijzigen</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Tips tonen bij opstarten</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Activiteiten</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Kan de instelling niet opslaan in ‘%1’.</translation>
    </message>
    <message>
        <source>The new language is used the next time you start Quillmoor Datelark.</source>
        <translation>De nieuwe taal wordt gebruikt wanneer u Quillmoor Datelark opnieuw start.</translation>
    </message>
    <message>
        <source>Save changes to your file?</source>
        <translation>Wijzigingen in uw bestand opslaan?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Cannot find the file %1.</source>
        <translation>Kan het bestand %1 niet vinden.</translation>
    </message>
    <message>
        <source>You must save your file before uploading!</source>
        <translation>U moet uw bestand opslaan voordat u het uploadt!</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Show the manual in your web browser</source>
        <translation>De handleiding in uw webbrowser tonen</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation>Onder een andere naam opslaan</translation>
    </message>
    <message>
        <source>&amp;Files to Upload…</source>
        <translation>Te uploaden &amp;bestanden…</translation>
    </message>
    <message>
        <source>The files to upload and the HTML code for your page</source>
        <translation>De te uploaden bestanden en de HTML-code voor uw pagina</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewBrowser</name>
    <message>
        <source>Save Download</source>
        <translation>Download opslaan</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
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
        <translation>Hostnaam van de proxy:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Gebruikersnaam van de proxy:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Wachtwoord van de proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RecentFiles</name>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>Het bestand %1 bestaat niet meer. Het is uit de lijst met recente bestanden verwijderd.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RemoteServerDialog</name>
    <message>
        <source>Remote Server</source>
        <translation>Externe server</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Bovenliggende map</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Servermap</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Extern pad:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Bestanden hierheen uploaden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Verbinden met %1</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Wachtwoord voor %1 op %2:</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Fout bij verbinden</translation>
    </message>
    <message>
        <source>No password given; not connected.</source>
        <translation>Geen wachtwoord opgegeven; niet verbonden.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbonden.</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>%1 uploaden...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Het certificaat van %1 kon niet worden gecontroleerd: %2</translation>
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
        <translation>Het certificaat van de server kon niet worden gecontroleerd:
%1

Host: %2:%3
Onderwerp: %4
Uitgever: %5
Geldig: %6
SHA-256-vingerafdruk:
%7

Maak alleen verbinding als u weet dat dit certificaat echt van de server is. Vertrouwt u het en wilt u verbinding maken?</translation>
    </message>
    <message>
        <source>Certificate trusted by the user.</source>
        <translation>Certificaat door de gebruiker vertrouwd.</translation>
    </message>
    <message>
        <source>Certificate refused.</source>
        <translation>Certificaat geweigerd.</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet (%2 %3).</source>
        <translation>De hostsleutel van %1 is nog niet bekend (%2 %3).</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not known yet.

Host: %1:%2
Key type: %3
SHA-256 fingerprint:
%4

Compare the fingerprint with the one your host gives you. Do you accept this key and want to connect?</source>
        <translation>De hostsleutel van de server is nog niet bekend.

Host: %1:%2
Sleuteltype: %3
SHA-256-vingerafdruk:
%4

Vergelijk de vingerafdruk met die van uw provider. Accepteert u deze sleutel en wilt u verbinding maken?</translation>
    </message>
    <message>
        <source>Host key accepted by the user.</source>
        <translation>Hostsleutel door de gebruiker geaccepteerd.</translation>
    </message>
    <message>
        <source>Host key refused.</source>
        <translation>Hostsleutel geweigerd.</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (%2 %3); connection refused.</source>
        <translation>De hostsleutel van %1 is gewijzigd (%2 %3); verbinding geweigerd.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key has changed!

Host: %1:%2
Key type: %3
SHA-256 fingerprint now:
%4

Someone may be pretending to be your server, so the connection was refused. If your host has really changed its key, remove the line of %1 from %5 and connect again.</source>
        <translation>WAARSCHUWING: de hostsleutel van de server is gewijzigd!

Host: %1:%2
Sleuteltype: %3
SHA-256-vingerafdruk nu:
%4

Iemand doet zich mogelijk voor als uw server, daarom is de verbinding geweigerd. Als uw provider de sleutel echt heeft gewijzigd, verwijder dan de regel van %1 uit %5 en maak opnieuw verbinding.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.<byte value="xd"/>
Please check your server settings and try again.</source>
        <translation>Aanmeldfout: de gebruikersnaam en/of het wachtwoord zijn onjuist.<byte value="xd"/>
Controleer uw serverinstellingen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Site niet gevonden. Controleer of u met internet verbonden bent en of de hostnaam goed gespeld is.</translation>
    </message>
    <message>
        <source>Secret key for %1 on %2:</source>
        <translation>Geheime sleutel voor %1 op %2:</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n file(s), %1 unchanged</source>
        <comment>upload summary</comment>
        <translation>
            <numerusform>%n bestand verzonden, %1 ongewijzigd</numerusform>
            <numerusform>%n bestanden verzonden, %1 ongewijzigd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>datelark::ui::ServerProfileWizard</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Wizard serverprofiel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Naam van het serverprofiel</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Welke naam wilt u dit serverprofiel geven?</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Profielnaam: (bijvoorbeeld: Mijn website)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Volgende &gt;&gt;</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Gebruikersnaam en wachtwoord</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Met welke gebruikersnaam en welk wachtwoord maakt u verbinding met deze server?</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anoniem</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Wachtwoord opslaan</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Vorige</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Hostnaam</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Wat is de standaardhostnaam van deze server?</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.mysite.com)</source>
        <translation>Hostnaam: (bijvoorbeeld: ftp.mijnsite.nl)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Standaardmap op de host: (optioneel)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Gebruikt u een proxy- of SOCKS-server voor internettoegang?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>Nee, ik weet niet eens wat dat is.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Ja, ik gebruik een proxy- of SOCKS-server.</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Gefeliciteerd, u hebt de serverinstelling voltooid.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Wizard serverprofiel (stap %1 van 5)</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Er bestaat al een site met die naam, kies een andere.</translation>
    </message>
    <message>
        <source>Kind of server:</source>
        <translation>Soort server:</translation>
    </message>
    <message>
        <source>FTP, FTPS or SFTP</source>
        <translation>FTP, FTPS of SFTP</translation>
    </message>
    <message>
        <source>WebDAV</source>
        <translation>WebDAV</translation>
    </message>
    <message>
        <source>S3-compatible storage</source>
        <translation>S3-compatibele opslag</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(optioneel)</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Regio:</translation>
    </message>
    <message>
        <source>Bucket:</source>
        <translation>Bucket:</translation>
    </message>
    <message>
        <source>Key prefix:</source>
        <translation>Sleutelprefix:</translation>
    </message>
    <message>
        <source>Access key ID:</source>
        <translation>Toegangssleutel-ID:</translation>
    </message>
    <message>
        <source>Secret key:</source>
        <translation>Geheime sleutel:</translation>
    </message>
    <message>
        <source>Endpoint: (example: https://s3.eu-central-1.amazonaws.com)</source>
        <translation>Eindpunt: (voorbeeld: https://s3.eu-central-1.amazonaws.com)</translation>
    </message>
    <message>
        <source>Address: (example: https://dav.mysite.com/site)</source>
        <translation>Adres: (voorbeeld: https://dav.mysite.com/site)</translation>
    </message>
    <message>
        <source>&amp;Connection type:</source>
        <translation>&amp;Verbindingstype:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SettingsPanel</name>
    <message>
        <source>This image must be converted to work in Quillmoor Datelark<byte value="xd"/>
Please choose where you want to save the converted version.</source>
        <translation>Deze afbeelding moet worden omgezet om in Quillmoor Datelark te werken.<byte value="xd"/>
Kies waar u de omgezette versie wilt opslaan.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Calendar Size:</source>
        <translation>Kalendergrootte:</translation>
    </message>
    <message>
        <source>Calendar language:</source>
        <translation>Kalendertaal:</translation>
    </message>
    <message>
        <source>mm/dd/yy</source>
        <translation>mm/dd/jj</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>dd/mm/jj</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Datumnotatie:</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Week Starts On:</source>
        <translation>Week begint op:</translation>
    </message>
    <message>
        <source>Show Event Titles in the Days</source>
        <translation>Titels van activiteiten in de dagen tonen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>The Month&apos;s Events</source>
        <translation>De activiteiten van de maand</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Komende activiteiten</translation>
    </message>
    <message>
        <source>Event List:</source>
        <translation>Activiteitenlijst:</translation>
    </message>
    <message>
        <source>How many upcoming events the list shows before &quot;More events&quot;</source>
        <translation>Hoeveel komende activiteiten de lijst toont vóór de link naar meer activiteiten</translation>
    </message>
    <message>
        <source>Events Listed:</source>
        <translation>Getoonde activiteiten:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Calendar Title:</source>
        <translation>Kalendertitel:</translation>
    </message>
    <message>
        <source>Choose Colors</source>
        <translation>Kleuren kiezen</translation>
    </message>
    <message>
        <source>Color Settings:</source>
        <translation>Kleurinstellingen:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Geluid verwijderen</translation>
    </message>
    <message>
        <source>Mouse Click Sound:</source>
        <translation>Geluid bij muisklik:</translation>
    </message>
    <message>
        <source>Remove Background Image</source>
        <translation>Achtergrondafbeelding verwijderen</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Achtergrondafbeelding:</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Rand tonen</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Gestreept</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Randkleur:</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Van links naar rechts</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Van rechts naar links</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Van boven naar beneden</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Van beneden naar boven</translation>
    </message>
    <message>
        <source>Event Transition:</source>
        <translation>Overgang van activiteiten:</translation>
    </message>
    <message>
        <source>Internet Explorer/WordPress</source>
        <translation>Internet Explorer/WordPress</translation>
    </message>
    <message>
        <source>Fix for Displaying Active Content:</source>
        <translation>Correctie voor weergave van actieve inhoud:</translation>
    </message>
    <message>
        <source>Day and Month Names</source>
        <translation>Namen van dagen en maanden</translation>
    </message>
    <message>
        <source>Click a Day or Month Name to Edit:</source>
        <translation>Klik op de naam van een dag of maand om die te bewerken:</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Grootte wijzigen</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Taal wijzigen</translation>
    </message>
    <message>
        <source>Change Date Format</source>
        <translation>Datumnotatie wijzigen</translation>
    </message>
    <message>
        <source>Change Week Start</source>
        <translation>Begin van de week wijzigen</translation>
    </message>
    <message>
        <source>Change Event Titles</source>
        <translation>Titels van activiteiten wijzigen</translation>
    </message>
    <message>
        <source>Change Event List</source>
        <translation>Activiteitenlijst wijzigen</translation>
    </message>
    <message>
        <source>Change Upcoming Events Shown</source>
        <translation>Aantal komende activiteiten wijzigen</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Titel wijzigen</translation>
    </message>
    <message>
        <source>Mouse Click Sound</source>
        <translation>Geluid bij muisklik</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>MP3-bestanden (*.mp3)</translation>
    </message>
    <message>
        <source>Change Click Sound</source>
        <translation>Klikgeluid wijzigen</translation>
    </message>
    <message>
        <source>Remove Click Sound</source>
        <translation>Klikgeluid verwijderen</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Achtergrondafbeelding</translation>
    </message>
    <message>
        <source>All graphics (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</source>
        <translation>Alle afbeeldingen (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</translation>
    </message>
    <message>
        <source>Save Converted Image</source>
        <translation>Omgezette afbeelding opslaan</translation>
    </message>
    <message>
        <source>JPEG Bitmap (JPG,JPEG) (*.jpg *.jpeg)</source>
        <translation>JPEG-afbeelding (JPG, JPEG) (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Change Background Image</source>
        <translation>Achtergrondafbeelding wijzigen</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Rand wijzigen</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Randkleur wijzigen</translation>
    </message>
    <message>
        <source>Change Transition</source>
        <translation>Overgang wijzigen</translation>
    </message>
    <message>
        <source>Change Active Content Fix</source>
        <translation>Correctie voor actieve inhoud wijzigen</translation>
    </message>
    <message>
        <source>A month name cannot be empty.</source>
        <translation>Een maandnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Change Month Names</source>
        <translation>Maandnamen wijzigen</translation>
    </message>
    <message>
        <source>A day name cannot be empty.</source>
        <translation>Een dagnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Change Day Names</source>
        <translation>Dagnamen wijzigen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Play the click sound</source>
        <translation>Klikgeluid afspelen</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SitesDialog</name>
    <message>
        <source>My Sites</source>
        <translation>Mijn sites</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anoniem</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Passieve modus</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Wachtwoord opslaan</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Verbonden blijven</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Hostnaam</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Time-out (sec)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Verbindingstype:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Beginmap op de host</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Lokale beginmap</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>Proxy instellen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Passwords are kept in the system keyring.</source>
        <translation>Wachtwoorden worden in de sleutelbos van het systeem bewaard.</translation>
    </message>
    <message>
        <source>Passwords are kept enciphered in your settings file.</source>
        <translation>Wachtwoorden worden versleuteld in uw instellingenbestand bewaard.</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Er bestaat al een site met die naam, kies een andere.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Weet u zeker dat u het siteprofiel %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(optioneel)</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regio</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Bucket</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Eindpunt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Access Key ID</source>
        <translation>Toegangssleutel-ID</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Geheime sleutel</translation>
    </message>
</context>
<context>
    <name>datelark::ui::TipsDialog</name>
    <message>
        <source>Quick Tips</source>
        <translation>Snelle tips</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tip van de dag</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Tips tonen bij opstarten</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
