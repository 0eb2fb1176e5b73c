<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>datelark::CoreText</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name.</source>
        <translation>Nie można zapisać pliku bez nazwy.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>„%1” nie jest prawidłową wartością koloru</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1” nie jest prawidłową datą</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is being written by another program.</source>
        <translation>Plik ustawień „%1” jest właśnie zapisywany przez inny program.</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>nie można utworzyć jego pliku blokady</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>Nie można odczytać obrazu „%1”: %2</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać obrazu jako „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write the file: its path is too long.</source>
        <translation>Nie można zapisać pliku: ścieżka jest za długa.</translation>
    </message>
    <message>
        <source>Cannot write the calendar: the folder &quot;%1&quot; does not exist.</source>
        <translation>Nie można zapisać kalendarza: folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot find the picture %1.</source>
        <translation>Nie można znaleźć obrazu %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture.</source>
        <translation>%1 nie jest obrazem.</translation>
    </message>
    <message>
        <source>The mouse click sound &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>Dźwięku kliknięcia „%1” nie ma w folderze „%2”.</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>Obrazu tła „%1” nie ma w folderze „%2”.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>Obrazu „%1” nie ma w folderze „%2”.</translation>
    </message>
    <message>
        <source>You must save your flash to see the HTML!</source>
        <translation>Zapisz kalendarz, aby zobaczyć kod HTML!</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program (%2, process %3); try again when it has finished.</source>
        <translation>Kalendarz „%1” jest właśnie zmieniany przez inny program (%2, proces %3); spróbuj ponownie, gdy skończy.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program; try again when it has finished.</source>
        <translation>Kalendarz „%1” jest właśnie zmieniany przez inny program; spróbuj ponownie, gdy skończy.</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>nie można utworzyć pliku blokady „%1”</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>Left out the event of %1 (&quot;%2&quot;): a calendar holds no date after %3.</source>
        <translation>Pominięto wydarzenie z %1 („%2”): kalendarz nie obejmuje dat po %3.</translation>
    </message>
    <message>
        <source>This file cannot be opened in Quillmoor Datelark!</source>
        <translation>Tego pliku nie można otworzyć w programie Quillmoor Datelark!</translation>
    </message>
    <message>
        <source>The file is not a valid XML file: %1 (at byte %2).</source>
        <translation>Plik nie jest prawidłowym plikiem XML: %1 (w bajcie %2).</translation>
    </message>
    <message>
        <source>The event of %1 ends after %2, the last day a calendar can hold.</source>
        <translation>Wydarzenie z %1 kończy się po %2, ostatnim dniu, jaki może obejmować kalendarz.</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; cannot be read. %2</source>
        <translation>Nie można odczytać listy świąt „%1”. %2</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; is not a valid XML file: %2 (at byte %3).</source>
        <translation>Lista świąt „%1” nie jest prawidłowym plikiem XML: %2 (w bajcie %3).</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; has no &quot;holidays&quot; element.</source>
        <translation>Lista świąt „%1” nie ma elementu „holidays”.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has no date.</source>
        <translation>Święto %1 z „%2” nie ma daty.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has the date &quot;%3&quot;, which is not a month/day date.</source>
        <translation>Święto %1 z „%2” ma datę „%3”, która nie jest datą w postaci miesiąc/dzień.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; must hold exactly one text.</source>
        <translation>Święto %1 z „%2” musi zawierać dokładnie jeden tekst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an iCalendar file: %2. Nothing was imported.</source>
        <translation>„%1” nie jest plikiem iCalendar: %2. Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to import: %2. Nothing was imported.</source>
        <translation>„%1” jest za duży, by go zaimportować: %2. Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>ma ponad %L1 MB</translation>
    </message>
    <message>
        <source>line %L1 is not valid UTF-8 text</source>
        <translation>wiersz %L1 nie jest prawidłowym tekstem UTF-8</translation>
    </message>
    <message>
        <source>it has more than %L1 lines</source>
        <translation>ma ponad %L1 wierszy</translation>
    </message>
    <message>
        <source>it holds null characters</source>
        <translation>zawiera znaki null</translation>
    </message>
    <message>
        <source>it does not begin with BEGIN:VCALENDAR</source>
        <translation>nie zaczyna się od BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>it ends before END:VCALENDAR (is it cut short?)</source>
        <translation>kończy się przed END:VCALENDAR (czy jest ucięty?)</translation>
    </message>
    <message>
        <source>Cannot read the iCalendar file: its name is empty.</source>
        <translation>Nie można odczytać pliku iCalendar: jego nazwa jest pusta.</translation>
    </message>
    <message>
        <source>libical cannot read it</source>
        <translation>libical nie może go odczytać</translation>
    </message>
    <message>
        <source>it holds no VCALENDAR</source>
        <translation>nie zawiera VCALENDAR</translation>
    </message>
    <message>
        <source>Element does not contain a single text node (%1)</source>
        <translation>Element nie zawiera dokładnie jednego węzła tekstowego (%1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: byte %1 (line %2) holds 0x%3, which is not part of a UTF-8 character. Save it as UTF-8, or name its encoding in its first line (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</source>
        <translation>Plik nie jest tekstem UTF-8: bajt %1 (wiersz %2) zawiera 0x%3, który nie należy do żadnego znaku UTF-8. Zapisz go jako UTF-8 albo podaj jego kodowanie w pierwszym wierszu (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</translation>
    </message>
    <message>
        <source>The file is not %1 text: some of its bytes are no characters in that encoding.</source>
        <translation>Plik nie jest tekstem %1: niektóre jego bajty nie są znakami w tym kodowaniu.</translation>
    </message>
    <message>
        <source>The file is written in the encoding &quot;%1&quot;, which Quillmoor Datelark cannot read.</source>
        <translation>Plik jest zapisany w kodowaniu „%1”, którego Quillmoor Datelark nie potrafi odczytać.</translation>
    </message>
    <message>
        <source>The file names the encoding &quot;%1&quot; but is not written in it.</source>
        <translation>Plik podaje kodowanie „%1”, ale nie jest w nim zapisany.</translation>
    </message>
    <message>
        <source>Could not allocate memory</source>
        <translation>Nie można przydzielić pamięci</translation>
    </message>
    <message>
        <source>Internal error occurred</source>
        <translation>Wystąpił błąd wewnętrzny</translation>
    </message>
    <message>
        <source>Could not determine tag type</source>
        <translation>Nie można określić typu znacznika</translation>
    </message>
    <message>
        <source>Error parsing document declaration/processing instruction</source>
        <translation>Błąd w deklaracji dokumentu lub instrukcji przetwarzania</translation>
    </message>
    <message>
        <source>Error parsing comment</source>
        <translation>Błąd w komentarzu</translation>
    </message>
    <message>
        <source>Error parsing CDATA section</source>
        <translation>Błąd w sekcji CDATA</translation>
    </message>
    <message>
        <source>Error parsing document type declaration</source>
        <translation>Błąd w deklaracji typu dokumentu</translation>
    </message>
    <message>
        <source>Error parsing PCDATA section</source>
        <translation>Błąd w sekcji tekstu (PCDATA)</translation>
    </message>
    <message>
        <source>Error parsing start element tag</source>
        <translation>Błąd w znaczniku otwierającym</translation>
    </message>
    <message>
        <source>Error parsing element attribute</source>
        <translation>Błąd w atrybucie elementu</translation>
    </message>
    <message>
        <source>Error parsing end element tag</source>
        <translation>Błąd w znaczniku zamykającym</translation>
    </message>
    <message>
        <source>Start-end tags mismatch</source>
        <translation>Znaczniki otwierający i zamykający nie pasują do siebie</translation>
    </message>
    <message>
        <source>No document element found</source>
        <translation>Nie znaleziono elementu dokumentu</translation>
    </message>
    <message>
        <source>The server has no room for the file (it answered &quot;%1&quot;).</source>
        <translation>Na serwerze nie ma miejsca na plik (odpowiedź: „%1”).</translation>
    </message>
    <message>
        <source>The server aborted the transfer (it answered &quot;%1&quot;).</source>
        <translation>Serwer przerwał przesyłanie (odpowiedź: „%1”).</translation>
    </message>
    <message>
        <source>The proxy server %1 (%2) did not answer. Check Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>Serwer proxy %1 (%2) nie odpowiedział. Sprawdź „Ustawienia proxy” albo wyczyść nazwę hosta proxy, aby połączyć się bezpośrednio.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Serwer nie odpowiedział w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The server answered &quot;%1&quot;.</source>
        <translation>Odpowiedź serwera: „%1”.</translation>
    </message>
    <message>
        <source>Cannot write the local file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku lokalnego „%1”: %2</translation>
    </message>
    <message>
        <source>The FTP library could not be started.</source>
        <translation>Nie można uruchomić biblioteki FTP.</translation>
    </message>
    <message>
        <source>The server at %1 port %2 speaks FTP, not SFTP (it answered &quot;%3&quot;). Choose an FTP connection type for this site, or the server&apos;s SFTP port.</source>
        <translation>Serwer %1 na porcie %2 używa FTP, a nie SFTP (odpowiedź: „%3”). Wybierz dla tej witryny typ połączenia FTP albo port SFTP serwera.</translation>
    </message>
    <message>
        <source>the server answered &quot;%1&quot;</source>
        <translation>odpowiedź serwera: „%1”</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2); &quot;%3&quot; is open instead.</source>
        <translation>Nie można otworzyć folderu „%1” (%2); zamiast niego otwarto „%3”.</translation>
    </message>
    <message>
        <source>Could not list the folder: %1</source>
        <translation>Nie można wyświetlić zawartości folderu: %1</translation>
    </message>
    <message>
        <source>Cannot read the local file &quot;%1&quot;.</source>
        <translation>Nie można odczytać pliku lokalnego „%1”.</translation>
    </message>
    <message>
        <source>The connection dropped; sending %1 once more.</source>
        <translation>Połączenie zostało przerwane; ponowne wysyłanie %1.</translation>
    </message>
    <message>
        <source>The server refused to put the uploaded file in place as %1%2; the file on the server was left as it was.</source>
        <translation>Serwer odmówił umieszczenia wysłanego pliku jako %1%2; plik na serwerze pozostał bez zmian.</translation>
    </message>
    <message>
        <source> (it answered &quot;%1&quot;)</source>
        <translation> (odpowiedź: „%1”)</translation>
    </message>
    <message>
        <source>The transfer library could not be started.</source>
        <translation>Nie można uruchomić biblioteki przesyłania.</translation>
    </message>
    <message>
        <source>Could not open the folder %1: %2</source>
        <translation>Nie można otworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>The server has no room left for the file (%1).</source>
        <translation>Na serwerze zabrakło miejsca na plik (%1).</translation>
    </message>
    <message>
        <source>The proxy type &quot;%1&quot; is not known.</source>
        <translation>Typ proxy „%1” jest nieznany.</translation>
    </message>
    <message>
        <source>The proxy type &quot;Relay&quot; is not supported. Choose another type in Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>Typ proxy „Relay” nie jest obsługiwany. Wybierz inny typ w „Ustawieniach proxy” albo wyczyść nazwę hosta proxy, aby połączyć się bezpośrednio.</translation>
    </message>
    <message>
        <source>Host not found.</source>
        <translation>Nie znaleziono hosta.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Nie można połączyć się z serwerem.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Serwer odrzucił nazwę użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Serwer nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Brak połączenia.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified and was not trusted.</source>
        <translation>Nie udało się zweryfikować certyfikatu serwera i nie został on uznany za zaufany.</translation>
    </message>
    <message>
        <source>The server&apos;s host key is unknown and was not accepted.</source>
        <translation>Klucz hosta serwera jest nieznany i nie został zaakceptowany.</translation>
    </message>
    <message>
        <source>The server&apos;s host key has changed; the connection was refused.</source>
        <translation>Klucz hosta serwera zmienił się; połączenie zostało odrzucone.</translation>
    </message>
    <message>
        <source>This proxy type is not supported.</source>
        <translation>Ten typ proxy nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>The proxy server could not be used.</source>
        <translation>Nie można użyć serwera proxy.</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>Nie można odczytać pliku lokalnego.</translation>
    </message>
    <message>
        <source>The remote file or folder does not exist.</source>
        <translation>Zdalny plik lub folder nie istnieje.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>Przesyłanie nie powiodło się.</translation>
    </message>
    <message>
        <source>The server reported an error.</source>
        <translation>Serwer zgłosił błąd.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Utracono połączenie z serwerem.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia.</translation>
    </message>
    <message>
        <source>Invalid name or path.</source>
        <translation>Nieprawidłowa nazwa lub ścieżka.</translation>
    </message>
    <message>
        <source>The server has no room for the file.</source>
        <translation>Na serwerze nie ma miejsca na plik.</translation>
    </message>
    <message>
        <source>The server aborted the transfer.</source>
        <translation>Serwer przerwał przesyłanie.</translation>
    </message>
    <message>
        <source>The server speaks another protocol than the one chosen.</source>
        <translation>Serwer używa innego protokołu niż wybrany.</translation>
    </message>
    <message>
        <source>Error %1.</source>
        <translation>Błąd %1.</translation>
    </message>
    <message>
        <source>The password cipher could not be started.</source>
        <translation>Nie można uruchomić szyfrowania haseł.</translation>
    </message>
    <message>
        <source>Cannot create the key file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć pliku klucza „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write the key file &quot;%1&quot;.</source>
        <translation>Nie można zapisać pliku klucza „%1”.</translation>
    </message>
    <message>
        <source>Cannot read the key file &quot;%1&quot;.</source>
        <translation>Nie można odczytać pliku klucza „%1”.</translation>
    </message>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>Błąd 4: nie można otworzyć danych proxy.</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>Błąd 2: nie można zapisać danych proxy.</translation>
    </message>
    <message>
        <source>The server&apos;s folder listing could not be read.</source>
        <translation>Nie można odczytać listy folderu z serwera.</translation>
    </message>
    <message>
        <source>Files go into a bucket: %1</source>
        <translation>Pliki trafiają do zasobnika: %1</translation>
    </message>
    <message>
        <source>Files lie in a bucket: %1</source>
        <translation>Pliki znajdują się w zasobniku: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Błąd 1: nie można zapisać profili serwerów.</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed (%2 %3). It may be an attacker; the connection was refused. If the server really got a new key, remove its line from %4.</source>
        <translation>OSTRZEŻENIE: klucz hosta %1 zmienił się (%2 %3). Może to być atakujący; połączenie zostało odrzucone. Jeśli serwer naprawdę otrzymał nowy klucz, usuń jego wiersz z %4.</translation>
    </message>
    <message>
        <source>The server refused to rename the uploaded file to %1. %2</source>
        <translation>Serwer odmówił zmiany nazwy wysłanego pliku na %1. %2</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Nie można odczytać odpowiedzi serwera.</translation>
    </message>
    <message>
        <source>Too many events, kept the first %L1</source>
        <translation>Za dużo wydarzeń, zachowano pierwsze %L1</translation>
    </message>
    <message>
        <source>outside the import window</source>
        <translation>poza okresem importu</translation>
    </message>
    <message>
        <source>no valid start date</source>
        <translation>brak prawidłowej daty początkowej</translation>
    </message>
    <message>
        <source>start year out of range</source>
        <translation>rok początkowy poza zakresem</translation>
    </message>
    <message>
        <source>invalid repeat rule</source>
        <translation>nieprawidłowa reguła powtarzania</translation>
    </message>
    <message>
        <source>Events added: %1</source>
        <translation>Dodane wydarzenia: %1</translation>
    </message>
    <message>
        <source>Repeats kept: %1</source>
        <translation>Zachowane powtórzenia: %1</translation>
    </message>
    <message>
        <source>Occurrences expanded: %1</source>
        <translation>Rozpisane wystąpienia: %1</translation>
    </message>
    <message>
        <source>Skipped as duplicates: %1</source>
        <translation>Pominięte jako duplikaty: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1</source>
        <translation>Pominięte jako nieobsługiwane: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1 (%2)</source>
        <translation>Pominięte jako nieobsługiwane: %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped as cancelled: %1</source>
        <translation>Pominięte jako odwołane: %1</translation>
    </message>
    <message>
        <source>Skipped to-dos: %1</source>
        <translation>Pominięte zadania: %1</translation>
    </message>
    <message>
        <source>Times shown in: %1</source>
        <translation>Godziny pokazane w: %1</translation>
    </message>
    <message>
        <source>%1 (the feed&apos;s zone)</source>
        <translation>%1 (strefa kanału)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s zone)</source>
        <translation>%1 (strefa tego komputera)</translation>
    </message>
    <message>
        <source>The server could not copy %1.</source>
        <translation>Serwer nie mógł skopiować %1.</translation>
    </message>
    <message>
        <source>The connection dropped; trying once more.</source>
        <translation>Połączenie zostało przerwane; ponowna próba.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2); every file on the server was left as it was.</source>
        <translation>Wysyłanie nie zostało ukończone: nie udało się umieścić %1 na miejscu (%2); wszystkie pliki na serwerze pozostały bez zmian.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2), and %3 could not be put back (%4); the next upload puts the files right.</source>
        <translation>Wysyłanie nie zostało ukończone: nie udało się umieścić %1 na miejscu (%2) ani przywrócić %3 (%4); następne wysyłanie naprawi pliki.</translation>
    </message>
    <message>
        <source>The upload did not complete; every file on the server was left as it was.</source>
        <translation>Wysyłanie nie zostało ukończone; wszystkie pliki na serwerze pozostały bez zmian.</translation>
    </message>
    <message>
        <source>The server refused to copy %1 to %2. %3</source>
        <translation>Serwer odmówił skopiowania %1 do %2. %3</translation>
    </message>
    <message>
        <source>The server refused to rename %1 to %2. %3</source>
        <translation>Serwer odmówił zmiany nazwy %1 na %2. %3</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Done with errors: %1 of %2 files failed.</source>
        <translation>Zakończono z błędami: nie powiodło się %1 z %2 plików.</translation>
    </message>
    <message>
        <source>Cannot write a temporary file.</source>
        <translation>Nie można zapisać pliku tymczasowego.</translation>
    </message>
    <message>
        <source>Could not put back %1: %2</source>
        <translation>Nie udało się przywrócić %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Nie udało się usunąć %1: %2</translation>
    </message>
    <message>
        <source>A folder on the server has the name %1; it was left as it is.</source>
        <translation>Folder na serwerze nosi nazwę %1; pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>The list of sent files could not be written (%1); the next upload sends every file again.</source>
        <translation>Nie udało się zapisać listy wysłanych plików (%1); następne wysyłanie wyśle wszystkie pliki ponownie.</translation>
    </message>
    <message>
        <source>Nothing is encrypted: the password and the files travel in clear.</source>
        <translation>Nic nie jest szyfrowane: hasło i pliki są przesyłane otwartym tekstem.</translation>
    </message>
    <message>
        <source>The login and the files are encrypted (SSH).</source>
        <translation>Logowanie i pliki są szyfrowane (SSH).</translation>
    </message>
    <message>
        <source>Only the login and the commands are encrypted: the files travel in clear, where they can be read and changed on the way.</source>
        <translation>Szyfrowane są tylko logowanie i polecenia: pliki są przesyłane otwartym tekstem i mogą zostać po drodze odczytane i zmienione.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted.</source>
        <translation>Logowanie, polecenia i pliki są szyfrowane.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted (from the first byte, port 990).</source>
        <translation>Logowanie, polecenia i pliki są szyfrowane (od pierwszego bajtu, port 990).</translation>
    </message>
    <message>
        <source>With an https:// address the login and the files are encrypted; with http:// they travel in clear.</source>
        <translation>Przy adresie https:// logowanie i pliki są szyfrowane; przy http:// są przesyłane otwartym tekstem.</translation>
    </message>
    <message>
        <source>Every request is signed, so the secret key never travels; with an https:// endpoint the files are encrypted too.</source>
        <translation>Każde żądanie jest podpisywane, więc tajny klucz nigdy nie jest przesyłany; przy punkcie końcowym https:// pliki też są szyfrowane.</translation>
    </message>
    <message>
        <source>The host name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Nazwa hosta zawiera znak końca wiersza lub znak NUL; nic nie zostało wysłane na serwer.</translation>
    </message>
    <message>
        <source>The user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Nazwa użytkownika zawiera znak końca wiersza lub znak NUL; nic nie zostało wysłane na serwer.</translation>
    </message>
    <message>
        <source>The password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Hasło zawiera znak końca wiersza lub znak NUL; nic nie zostało wysłane na serwer.</translation>
    </message>
    <message>
        <source>The remote folder holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Folder zdalny zawiera znak końca wiersza lub znak NUL; nic nie zostało wysłane na serwer.</translation>
    </message>
    <message>
        <source>The proxy host holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Host proxy zawiera znak końca wiersza lub znak NUL; nic nie zostało wysłane na serwer.</translation>
    </message>
    <message>
        <source>The proxy user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Nazwa użytkownika proxy zawiera znak końca wiersza lub znak NUL; nic nie zostało wysłane na serwer.</translation>
    </message>
    <message>
        <source>The proxy password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Hasło proxy zawiera znak końca wiersza lub znak NUL; nic nie zostało wysłane na serwer.</translation>
    </message>
    <message>
        <source>The host name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Nazwa hosta witryny „%1” zawiera znak końca wiersza lub znak NUL. Serwer odczytałby resztę jako własne polecenia, więc zostaje odrzucona: usuń ten znak.</translation>
    </message>
    <message>
        <source>The user name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Nazwa użytkownika witryny „%1” zawiera znak końca wiersza lub znak NUL. Serwer odczytałby resztę jako własne polecenia, więc zostaje odrzucona: usuń ten znak.</translation>
    </message>
    <message>
        <source>The password of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Hasło witryny „%1” zawiera znak końca wiersza lub znak NUL. Serwer odczytałby resztę jako własne polecenia, więc zostaje odrzucone: usuń ten znak.</translation>
    </message>
    <message>
        <source>The remote folder of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Folder zdalny witryny „%1” zawiera znak końca wiersza lub znak NUL. Serwer odczytałby resztę jako własne polecenia, więc zostaje odrzucony: usuń ten znak.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Copyright © Quillmoor Software.
All rights reserved.</source>
        <translation>Copyright © Quillmoor Software.
Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourDialogButton</name>
    <message>
        <source>No Color</source>
        <translation>Brak koloru</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Więcej kolorów...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourMenuButton</name>
    <message>
        <source>Custom colours</source>
        <translation>Kolory niestandardowe</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Więcej kolorów...</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Kolor obramowania</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Here you can change the color settings for the different types of days in your calendar.</source>
        <translation>Tutaj można zmienić kolory różnych rodzajów dni w kalendarzu.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Sets the colors of every kind of day, the fonts and the border</source>
        <translation>Ustawia kolory każdego rodzaju dnia, czcionki i obramowanie</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Motyw:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczyste</translation>
    </message>
    <message>
        <source>Calendar Background</source>
        <translation>Tło kalendarza</translation>
    </message>
    <message>
        <source>Calendar Background Color:</source>
        <translation>Kolor tła kalendarza:</translation>
    </message>
    <message>
        <source>Month and Day Names:</source>
        <translation>Nazwy miesięcy i dni:</translation>
    </message>
    <message>
        <source>Show Viewer</source>
        <translation>Pokaż podgląd</translation>
    </message>
    <message>
        <source>Mouse Over Drop Down</source>
        <translation>Lista rozwijana po najechaniu</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Kolor czcionki:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>Background and Font Settings</source>
        <translation>Ustawienia tła i czcionek</translation>
    </message>
    <message>
        <source>Here are the settings for the background of your calendar.</source>
        <translation>Tutaj znajdują się ustawienia tła kalendarza.</translation>
    </message>
    <message>
        <source>Background and Fonts</source>
        <translation>Tło i czcionki</translation>
    </message>
    <message>
        <source>Mouse Over Border Color</source>
        <translation>Kolor obramowania po najechaniu</translation>
    </message>
    <message>
        <source>Mouse Over Color:</source>
        <translation>Kolor po najechaniu:</translation>
    </message>
    <message>
        <source>Current Day Color</source>
        <translation>Kolor bieżącego dnia</translation>
    </message>
    <message>
        <source>Current Day Color:</source>
        <translation>Kolor bieżącego dnia:</translation>
    </message>
    <message>
        <source>Default Day Settings</source>
        <translation>Ustawienia zwykłych dni</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have no scheduled events.</source>
        <translation>Te kolory będą używane dla dni bez zaplanowanych wydarzeń.</translation>
    </message>
    <message>
        <source>Default Days</source>
        <translation>Zwykłe dni</translation>
    </message>
    <message>
        <source>Selected Day Settings</source>
        <translation>Ustawienia wybranego dnia</translation>
    </message>
    <message>
        <source>These are the colors that will be used for the selected day.</source>
        <translation>Te kolory będą używane dla wybranego dnia.</translation>
    </message>
    <message>
        <source>Selected Days</source>
        <translation>Wybrane dni</translation>
    </message>
    <message>
        <source>Event Settings</source>
        <translation>Ustawienia wydarzeń</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have scheduled events.</source>
        <translation>Te kolory będą używane dla dni z zaplanowanymi wydarzeniami.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>Holiday Settings</source>
        <translation>Ustawienia świąt</translation>
    </message>
    <message>
        <source>These are the colors that will be used for holidays.</source>
        <translation>Te kolory będą używane dla świąt.</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Święta</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>Kolor gradientu:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Kolor obramowania:</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>Zastosuj motyw</translation>
    </message>
    <message>
        <source>Change Colors</source>
        <translation>Zmień kolory</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>datelark::ui::DocumentRecovery</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>HH:mm &apos;on&apos; M/d/yyyy</source>
        <translation>HH:mm &apos;dnia&apos; d.M.yyyy</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1 from %2?</source>
        <translation>Przywrócić niezapisane zmiany w %1 z %2?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventDialog</name>
    <message>
        <source>Calendar Event</source>
        <translation>Wydarzenie w kalendarzu</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Add an image to your event</source>
        <translation>Dodaj obraz do wydarzenia</translation>
    </message>
    <message>
        <source>Repeat this Event:</source>
        <translation>Powtarzaj to wydarzenie:</translation>
    </message>
    <message>
        <source>Event Length:</source>
        <translation>Czas trwania wydarzenia:</translation>
    </message>
    <message>
        <source>Event Description:</source>
        <translation>Opis wydarzenia:</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Edytuj wydarzenie</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Dodaj wydarzenie</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 end after %2, the last day a calendar can hold.</source>
        <translation>
            <numerusform>%n dzień od %1 kończy się po %2, ostatnim dniu, jaki może zawierać kalendarz.</numerusform>
            <numerusform>%n dni od %1 kończą się po %2, ostatnim dniu, jaki może zawierać kalendarz.</numerusform>
            <numerusform>%n dni od %1 kończy się po %2, ostatnim dniu, jaki może zawierać kalendarz.</numerusform>
        </translation>
    </message>
    <message>
        <source>U</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>Dodaj &amp;łącze</translation>
    </message>
    <message>
        <source>Add &amp;Image</source>
        <translation>Dodaj &amp;obraz</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Repeat</source>
        <translation>&amp;Nie powtarzaj</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Codziennie</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>Co &amp;tydzień</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>Co &amp;miesiąc</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>Co &amp;rok</translation>
    </message>
    <message>
        <source>This Event Lasts &amp;Several Days:</source>
        <translation>To wydarzenie trwa &amp;kilka dni:</translation>
    </message>
    <message>
        <source>This Event is a &amp;Holiday</source>
        <translation>To wydarzenie jest ś&amp;więtem</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>Dn&amp;i:</translation>
    </message>
    <message>
        <source>Calendar Event – %1 to %2</source>
        <translation>Wydarzenie w kalendarzu – od %1 do %2</translation>
    </message>
    <message>
        <source>Calendar Event – %1</source>
        <translation>Wydarzenie w kalendarzu – %1</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventsPage</name>
    <message>
        <source>No Event - Click the + Add Event Button Below</source>
        <translation>Brak wydarzeń – kliknij poniżej przycisk „Dodaj wydarzenie”</translation>
    </message>
    <message>
        <source>Selected Date:</source>
        <translation>Wybrana data:</translation>
    </message>
    <message>
        <source>Click On A Date To Create An Event.</source>
        <translation>Kliknij datę, aby utworzyć wydarzenie.</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Wydarzenia:</translation>
    </message>
    <message>
        <source>Event </source>
        <translation>Wydarzenie</translation>
    </message>
    <message>
        <source>Recur</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Usuń wydarzenie</translation>
    </message>
    <message>
        <source>Add or Remove Holidays from your Calendar</source>
        <translation>Dodaj święta do kalendarza lub je usuń</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event?</source>
        <translation>Czy na pewno usunąć wybrane wydarzenie?</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Przenieś wydarzenie</translation>
    </message>
    <message>
        <source>&amp;Add Event</source>
        <translation>&amp;Dodaj wydarzenie</translation>
    </message>
    <message>
        <source>Ed&amp;it Event</source>
        <translation>&amp;Edytuj wydarzenie</translation>
    </message>
    <message>
        <source>&amp;Delete Event</source>
        <translation>&amp;Usuń wydarzenie</translation>
    </message>
    <message>
        <source>Add Ho&amp;lidays</source>
        <translation>Dodaj ś&amp;więta</translation>
    </message>
    <message>
        <source>Move Up (Alt+Up)</source>
        <translation>Przesuń w górę (Alt+Góra)</translation>
    </message>
    <message>
        <source>Move Down (Alt+Down)</source>
        <translation>Przesuń w dół (Alt+Dół)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Przesuń w &amp;dół</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
</context>
<context>
    <name>datelark::ui::FilesToUploadDialog</name>
    <message>
        <source>Files to Upload</source>
        <translation>Pliki do wysłania</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>Wymagane pliki</translation>
    </message>
    <message>
        <source>For your calendar to work properly on your website, upload all of these files now.</source>
        <translation>Aby kalendarz działał poprawnie na stronie, wyślij teraz wszystkie te pliki.</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Te pliki znajdują się w:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your calendar to appear.</source>
        <translation>Skopiuj i wklej ten kod na każdej stronie, na której ma się pojawić kalendarz.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Wyślij teraz</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
</context>
<context>
    <name>datelark::ui::HolidaysDialog</name>
    <message>
        <source>Holidays</source>
        <translation>Święta</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Add Holidays</source>
        <translation>Dodaj święta</translation>
    </message>
    <message>
        <source>Some holidays of &quot;%1&quot; have been changed in this calendar. Remove them as well?</source>
        <translation>Niektóre święta z „%1” zostały zmienione w tym kalendarzu. Usunąć je również?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>Remove Holidays</source>
        <translation>Usuń święta</translation>
    </message>
    <message>
        <source>These holidays have been added to your calendar. To remove them uncheck the box.</source>
        <translation>Te święta zostały dodane do kalendarza. Aby je usunąć, odznacz pole.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarActions</name>
    <message>
        <source>&amp;Import iCalendar…</source>
        <translation>&amp;Importuj iCalendar…</translation>
    </message>
    <message>
        <source>Add the events of an iCalendar (.ics) file</source>
        <translation>Dodaj wydarzenia z pliku iCalendar (.ics)</translation>
    </message>
    <message>
        <source>E&amp;xport iCalendar…</source>
        <translation>E&amp;ksportuj iCalendar…</translation>
    </message>
    <message>
        <source>Write the events as an iCalendar (.ics) file</source>
        <translation>Zapisz wydarzenia jako plik iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Also publish an iCalendar feed</source>
        <translation>Publikuj także kanał iCalendar</translation>
    </message>
    <message>
        <source>Save and upload NAME.ics beside the page</source>
        <translation>Zapisz i wyślij NAZWA.ics obok strony</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>Importuj iCalendar</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics *.ical *.ifb);;All Files (*)</source>
        <translation>Pliki iCalendar (*.ics *.ical *.ifb);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>Eksportuj iCalendar</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)</source>
        <translation>Pliki iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Nie można zapisać ustawienia w „%1”.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarImportDialog</name>
    <message>
        <source>Import iCalendar</source>
        <translation>Importuj iCalendar</translation>
    </message>
    <message>
        <source>Events from &quot;%1&quot;</source>
        <translation>Wydarzenia z „%1”</translation>
    </message>
    <message>
        <source>Repeats unrolled from:</source>
        <translation>Powtórzenia rozwinięte od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Times shown in:</source>
        <translation>Godziny pokazane w:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertImageDialog</name>
    <message>
        <source>Insert Image</source>
        <translation>Wstaw obraz</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>Opcje obrazu</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</source>
        <translation>Obrazy (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertLinkDialog</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Domyślny strony (brak)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Ta sama ramka (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Cała strona (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Nowe okno przeglądarki (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Ramka nadrzędna (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Wstaw odnośnik</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Tekst odnośnika</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Opcje odnośnika</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cel:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::MainWindow</name>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Quillmoor Datelark Files (*.xml)</source>
        <translation>Pliki Quillmoor Datelark (*.xml)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>Preview Flash</source>
        <translation>Pokaż podgląd</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Wyślij</translation>
    </message>
    <message>
        <source>Upload to your Website</source>
        <translation>Wyślij na swoją stronę</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Help (PDF)</source>
        <translation>Pomoc (PDF)</translation>
    </message>
    <message>
        <source>Show Help File</source>
        <translation>Pokaż plik pomocy</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>Dodaj &amp;wydarzenie</translation>
    </message>
    <message>
        <source>Add an event to your Calendar</source>
        <translation>Dodaj wydarzenie do kalendarza</translation>
    </message>
    <message>
        <source>Color Settin&amp;gs</source>
        <translation>Ustawienia kolo&amp;rów</translation>
    </message>
    <message>
        <source>Change Calendar Colors</source>
        <translation>Zmień kolory kalendarza</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Pokazuj porady przy uruchomieniu</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Nie można zapisać ustawienia w „%1”.</translation>
    </message>
    <message>
        <source>The new language is used the next time you start Quillmoor Datelark.</source>
        <translation>Nowy język zostanie użyty przy następnym uruchomieniu Quillmoor Datelark.</translation>
    </message>
    <message>
        <source>Save changes to your file?</source>
        <translation>Zapisać zmiany w pliku?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Cannot find the file %1.</source>
        <translation>Nie można znaleźć pliku %1.</translation>
    </message>
    <message>
        <source>You must save your file before uploading!</source>
        <translation>Przed wysłaniem musisz zapisać plik!</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Show the manual in your web browser</source>
        <translation>Pokaż podręcznik w przeglądarce internetowej</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation>Zapisz pod inną nazwą</translation>
    </message>
    <message>
        <source>&amp;Files to Upload…</source>
        <translation>&amp;Pliki do wysłania…</translation>
    </message>
    <message>
        <source>The files to upload and the HTML code for your page</source>
        <translation>Pliki do wysłania i kod HTML Twojej strony</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewBrowser</name>
    <message>
        <source>Save Download</source>
        <translation>Zapisz pobrany plik</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ProxyDialog</name>
    <message>
        <source>Proxy Server</source>
        <translation>Serwer proxy</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Nazwa hosta proxy:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Login proxy:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Hasło proxy:</translation>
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
        <translation>Plik %1 już nie istnieje. Usunięto go z listy ostatnich plików.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RemoteServerDialog</name>
    <message>
        <source>Remote Server</source>
        <translation>Serwer zdalny</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Katalog serwera</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Ścieżka zdalna:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Wyślij pliki tutaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Łączenie z %1</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Hasło dla %1 na %2:</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>No password given; not connected.</source>
        <translation>Nie podano hasła; brak połączenia.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Połączono.</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Wysyłanie %1...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Nie udało się zweryfikować certyfikatu %1: %2</translation>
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
        <translation>Nie udało się zweryfikować certyfikatu serwera:
%1

Host: %2:%3
Podmiot: %4
Wystawca: %5
Ważny: %6
Odcisk SHA-256:
%7

Połącz się tylko wtedy, gdy wiesz, że ten certyfikat naprawdę należy do serwera. Czy ufasz mu i chcesz się połączyć?</translation>
    </message>
    <message>
        <source>Certificate trusted by the user.</source>
        <translation>Certyfikat zaakceptowany przez użytkownika.</translation>
    </message>
    <message>
        <source>Certificate refused.</source>
        <translation>Certyfikat odrzucony.</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet (%2 %3).</source>
        <translation>Klucz hosta %1 nie jest jeszcze znany (%2 %3).</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not known yet.

Host: %1:%2
Key type: %3
SHA-256 fingerprint:
%4

Compare the fingerprint with the one your host gives you. Do you accept this key and want to connect?</source>
        <translation>Klucz hosta serwera nie jest jeszcze znany.

Host: %1:%2
Typ klucza: %3
Odcisk SHA-256:
%4

Porównaj odcisk z tym, który podaje Twój dostawca. Czy akceptujesz ten klucz i chcesz się połączyć?</translation>
    </message>
    <message>
        <source>Host key accepted by the user.</source>
        <translation>Klucz hosta zaakceptowany przez użytkownika.</translation>
    </message>
    <message>
        <source>Host key refused.</source>
        <translation>Klucz hosta odrzucony.</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (%2 %3); connection refused.</source>
        <translation>Klucz hosta %1 zmienił się (%2 %3); połączenie odrzucone.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key has changed!

Host: %1:%2
Key type: %3
SHA-256 fingerprint now:
%4

Someone may be pretending to be your server, so the connection was refused. If your host has really changed its key, remove the line of %1 from %5 and connect again.</source>
        <translation>OSTRZEŻENIE: klucz hosta serwera zmienił się!

Host: %1:%2
Typ klucza: %3
Obecny odcisk SHA-256:
%4

Ktoś może podszywać się pod Twój serwer, dlatego połączenie zostało odrzucone. Jeśli dostawca naprawdę zmienił klucz, usuń wiersz %1 z %5 i połącz się ponownie.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.<byte value="xd"/>
Please check your server settings and try again.</source>
        <translation>Błąd logowania: podana nazwa użytkownika i/lub hasło są nieprawidłowe.<byte value="xd"/>
Sprawdź ustawienia serwera i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Nie znaleziono witryny. Sprawdź, czy masz połączenie z internetem i czy nazwa hosta jest poprawnie wpisana.</translation>
    </message>
    <message>
        <source>Secret key for %1 on %2:</source>
        <translation>Klucz tajny dla %1 na %2:</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n file(s), %1 unchanged</source>
        <comment>upload summary</comment>
        <translation>
            <numerusform>Wysłano %n plik, %1 bez zmian</numerusform>
            <numerusform>Wysłano %n pliki, %1 bez zmian</numerusform>
            <numerusform>Wysłano %n plików, %1 bez zmian</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>datelark::ui::ServerProfileWizard</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Kreator profilu serwera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Nazwa profilu serwera</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Jak chcesz nazwać ten profil serwera?</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Nazwa profilu: (przykład: Moja strona)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Dalej &gt;&gt;</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Nazwa użytkownika i hasło</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Jakiej nazwy użytkownika i hasła używasz do łączenia się z tym serwerem?</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonimowo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Zapisz hasło</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Wstecz</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nazwa hosta</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Jaka jest domyślna nazwa hosta tego serwera?</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.mysite.com)</source>
        <translation>Nazwa hosta: (przykład: ftp.mojastrona.pl)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Domyślny folder na hoście: (opcjonalnie)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Czy łączysz się z internetem przez serwer proxy lub SOCKS?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>Nie, nawet nie wiem, co to jest.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Tak, używam serwera proxy lub SOCKS.</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Gratulacje, konfiguracja serwera została zakończona.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Kreator profilu serwera (krok %1 z 5)</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Witryna o tej nazwie już istnieje, wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Kind of server:</source>
        <translation>Rodzaj serwera:</translation>
    </message>
    <message>
        <source>FTP, FTPS or SFTP</source>
        <translation>FTP, FTPS lub SFTP</translation>
    </message>
    <message>
        <source>WebDAV</source>
        <translation>WebDAV</translation>
    </message>
    <message>
        <source>S3-compatible storage</source>
        <translation>Magazyn zgodny z S3</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(opcjonalnie)</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Bucket:</source>
        <translation>Zasobnik:</translation>
    </message>
    <message>
        <source>Key prefix:</source>
        <translation>Prefiks klucza:</translation>
    </message>
    <message>
        <source>Access key ID:</source>
        <translation>Identyfikator klucza dostępu:</translation>
    </message>
    <message>
        <source>Secret key:</source>
        <translation>Klucz tajny:</translation>
    </message>
    <message>
        <source>Endpoint: (example: https://s3.eu-central-1.amazonaws.com)</source>
        <translation>Punkt końcowy: (przykład: https://s3.eu-central-1.amazonaws.com)</translation>
    </message>
    <message>
        <source>Address: (example: https://dav.mysite.com/site)</source>
        <translation>Adres: (przykład: https://dav.mysite.com/site)</translation>
    </message>
    <message>
        <source>&amp;Connection type:</source>
        <translation>&amp;Typ połączenia:</translation>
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
        <translation>Ten obraz musi zostać przekonwertowany, aby działał w Quillmoor Datelark.<byte value="xd"/>
Wybierz, gdzie zapisać przekonwertowaną wersję.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Calendar Size:</source>
        <translation>Rozmiar kalendarza:</translation>
    </message>
    <message>
        <source>Calendar language:</source>
        <translation>Język kalendarza:</translation>
    </message>
    <message>
        <source>mm/dd/yy</source>
        <translation>mm/dd/rr</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>dd/mm/rr</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Format daty:</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Week Starts On:</source>
        <translation>Tydzień zaczyna się w:</translation>
    </message>
    <message>
        <source>Show Event Titles in the Days</source>
        <translation>Pokazuj tytuły wydarzeń w dniach</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>The Month&apos;s Events</source>
        <translation>Wydarzenia miesiąca</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Nadchodzące wydarzenia</translation>
    </message>
    <message>
        <source>Event List:</source>
        <translation>Lista wydarzeń:</translation>
    </message>
    <message>
        <source>How many upcoming events the list shows before &quot;More events&quot;</source>
        <translation>Ile nadchodzących wydarzeń lista pokazuje przed odnośnikiem do kolejnych</translation>
    </message>
    <message>
        <source>Events Listed:</source>
        <translation>Pokazywane wydarzenia:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Calendar Title:</source>
        <translation>Tytuł kalendarza:</translation>
    </message>
    <message>
        <source>Choose Colors</source>
        <translation>Wybierz kolory</translation>
    </message>
    <message>
        <source>Color Settings:</source>
        <translation>Ustawienia kolorów:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Usuń dźwięk</translation>
    </message>
    <message>
        <source>Mouse Click Sound:</source>
        <translation>Dźwięk kliknięcia:</translation>
    </message>
    <message>
        <source>Remove Background Image</source>
        <translation>Usuń obraz tła</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Obraz tła:</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Pokaż obramowanie</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Przerywane</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Kolor obramowania:</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Od lewej do prawej</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Od prawej do lewej</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Z góry na dół</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Z dołu do góry</translation>
    </message>
    <message>
        <source>Event Transition:</source>
        <translation>Przejście wydarzeń:</translation>
    </message>
    <message>
        <source>Internet Explorer/WordPress</source>
        <translation>Internet Explorer/WordPress</translation>
    </message>
    <message>
        <source>Fix for Displaying Active Content:</source>
        <translation>Poprawka wyświetlania aktywnej zawartości:</translation>
    </message>
    <message>
        <source>Day and Month Names</source>
        <translation>Nazwy dni i miesięcy</translation>
    </message>
    <message>
        <source>Click a Day or Month Name to Edit:</source>
        <translation>Kliknij nazwę dnia lub miesiąca, aby ją edytować:</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>Change Date Format</source>
        <translation>Zmień format daty</translation>
    </message>
    <message>
        <source>Change Week Start</source>
        <translation>Zmień początek tygodnia</translation>
    </message>
    <message>
        <source>Change Event Titles</source>
        <translation>Zmień tytuły wydarzeń</translation>
    </message>
    <message>
        <source>Change Event List</source>
        <translation>Zmień listę wydarzeń</translation>
    </message>
    <message>
        <source>Change Upcoming Events Shown</source>
        <translation>Zmień liczbę nadchodzących wydarzeń</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Zmień tytuł</translation>
    </message>
    <message>
        <source>Mouse Click Sound</source>
        <translation>Dźwięk kliknięcia</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>Pliki MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Change Click Sound</source>
        <translation>Zmień dźwięk kliknięcia</translation>
    </message>
    <message>
        <source>Remove Click Sound</source>
        <translation>Usuń dźwięk kliknięcia</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>All graphics (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</source>
        <translation>Wszystkie obrazy (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</translation>
    </message>
    <message>
        <source>Save Converted Image</source>
        <translation>Zapisz przekonwertowany obraz</translation>
    </message>
    <message>
        <source>JPEG Bitmap (JPG,JPEG) (*.jpg *.jpeg)</source>
        <translation>Obraz JPEG (JPG, JPEG) (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Change Background Image</source>
        <translation>Zmień obraz tła</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Zmień obramowanie</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Zmień kolor obramowania</translation>
    </message>
    <message>
        <source>Change Transition</source>
        <translation>Zmień przejście</translation>
    </message>
    <message>
        <source>Change Active Content Fix</source>
        <translation>Zmień poprawkę aktywnej zawartości</translation>
    </message>
    <message>
        <source>A month name cannot be empty.</source>
        <translation>Nazwa miesiąca nie może być pusta.</translation>
    </message>
    <message>
        <source>Change Month Names</source>
        <translation>Zmień nazwy miesięcy</translation>
    </message>
    <message>
        <source>A day name cannot be empty.</source>
        <translation>Nazwa dnia nie może być pusta.</translation>
    </message>
    <message>
        <source>Change Day Names</source>
        <translation>Zmień nazwy dni</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Play the click sound</source>
        <translation>Odtwórz dźwięk kliknięcia</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SitesDialog</name>
    <message>
        <source>My Sites</source>
        <translation>Moje witryny</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonimowo</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Tryb pasywny</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Zapisz hasło</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Utrzymuj połączenie</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nazwa hosta</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Limit czasu (s)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Typ połączenia:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Początkowy folder na hoście</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Początkowy folder lokalny</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>Ustawienia proxy</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Passwords are kept in the system keyring.</source>
        <translation>Hasła są przechowywane w pęku kluczy systemu.</translation>
    </message>
    <message>
        <source>Passwords are kept enciphered in your settings file.</source>
        <translation>Hasła są przechowywane w postaci zaszyfrowanej w pliku ustawień.</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Witryna o tej nazwie już istnieje, wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Czy na pewno usunąć profil witryny %1?</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(opcjonalnie)</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Zasobnik</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefiks</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Punkt końcowy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Access Key ID</source>
        <translation>Identyfikator klucza dostępu</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Klucz tajny</translation>
    </message>
</context>
<context>
    <name>datelark::ui::TipsDialog</name>
    <message>
        <source>Quick Tips</source>
        <translation>Szybkie porady</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Porada dnia</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Pokazuj porady przy uruchomieniu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
