<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>datelark::CoreText</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name.</source>
        <translation>Impossible d’écrire un fichier sans nom.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>« %1 » n’est pas une valeur de couleur valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>« %1 » n’est pas une date valide</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is being written by another program.</source>
        <translation>Le fichier de paramètres « %1 » est en cours d’écriture par un autre programme.</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>son fichier de verrou ne peut pas être créé</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossible de lire l’image « %1 » : %2</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2</source>
        <translation>Impossible d’enregistrer l’image sous « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write the file: its path is too long.</source>
        <translation>Impossible d’écrire le fichier : son chemin est trop long.</translation>
    </message>
    <message>
        <source>Cannot write the calendar: the folder &quot;%1&quot; does not exist.</source>
        <translation>Impossible d’écrire le calendrier : le dossier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot find the picture %1.</source>
        <translation>L’image %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 is not a picture.</source>
        <translation>%1 n’est pas une image.</translation>
    </message>
    <message>
        <source>The mouse click sound &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>Le son du clic de souris « %1 » n’est pas dans le dossier « %2 ».</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>L’image d’arrière-plan « %1 » n’est pas dans le dossier « %2 ».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>L’image « %1 » n’est pas dans le dossier « %2 ».</translation>
    </message>
    <message>
        <source>You must save your flash to see the HTML!</source>
        <translation>Enregistrez votre calendrier pour voir le code HTML !</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program (%2, process %3); try again when it has finished.</source>
        <translation>Le calendrier « %1 » est en cours de modification par un autre programme (%2, processus %3) ; réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program; try again when it has finished.</source>
        <translation>Le calendrier « %1 » est en cours de modification par un autre programme ; réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>le fichier de verrou « %1 » ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>Left out the event of %1 (&quot;%2&quot;): a calendar holds no date after %3.</source>
        <translation>L’événement du %1 (« %2 ») a été omis : un calendrier ne contient aucune date après le %3.</translation>
    </message>
    <message>
        <source>This file cannot be opened in Quillmoor Datelark!</source>
        <translation>Ce fichier ne peut pas être ouvert dans Quillmoor Datelark !</translation>
    </message>
    <message>
        <source>The file is not a valid XML file: %1 (at byte %2).</source>
        <translation>Le fichier n’est pas un fichier XML valide : %1 (à l’octet %2).</translation>
    </message>
    <message>
        <source>The event of %1 ends after %2, the last day a calendar can hold.</source>
        <translation>L’événement du %1 se termine après le %2, dernier jour qu’un calendrier peut contenir.</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; cannot be read. %2</source>
        <translation>Impossible de lire la liste des jours fériés « %1 ». %2</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; is not a valid XML file: %2 (at byte %3).</source>
        <translation>La liste des jours fériés « %1 » n’est pas un fichier XML valide : %2 (à l’octet %3).</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; has no &quot;holidays&quot; element.</source>
        <translation>La liste des jours fériés « %1 » n’a pas d’élément « holidays ».</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has no date.</source>
        <translation>Le jour férié %1 de « %2 » n’a pas de date.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has the date &quot;%3&quot;, which is not a month/day date.</source>
        <translation>Le jour férié %1 de « %2 » a la date « %3 », qui n’est pas une date mois/jour.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; must hold exactly one text.</source>
        <translation>Le jour férié %1 de « %2 » doit contenir exactement un texte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an iCalendar file: %2. Nothing was imported.</source>
        <translation>« %1 » n’est pas un fichier iCalendar : %2. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to import: %2. Nothing was imported.</source>
        <translation>« %1 » est trop volumineux pour être importé : %2. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>il dépasse %L1 Mo</translation>
    </message>
    <message>
        <source>line %L1 is not valid UTF-8 text</source>
        <translation>la ligne %L1 n’est pas du texte UTF-8 valide</translation>
    </message>
    <message>
        <source>it has more than %L1 lines</source>
        <translation>il compte plus de %L1 lignes</translation>
    </message>
    <message>
        <source>it holds null characters</source>
        <translation>il contient des caractères nuls</translation>
    </message>
    <message>
        <source>it does not begin with BEGIN:VCALENDAR</source>
        <translation>il ne commence pas par BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>it ends before END:VCALENDAR (is it cut short?)</source>
        <translation>il se termine avant END:VCALENDAR (est-il tronqué ?)</translation>
    </message>
    <message>
        <source>Cannot read the iCalendar file: its name is empty.</source>
        <translation>Impossible de lire le fichier iCalendar : son nom est vide.</translation>
    </message>
    <message>
        <source>libical cannot read it</source>
        <translation>libical ne peut pas le lire</translation>
    </message>
    <message>
        <source>it holds no VCALENDAR</source>
        <translation>il ne contient aucun VCALENDAR</translation>
    </message>
    <message>
        <source>Element does not contain a single text node (%1)</source>
        <translation>L’élément ne contient pas un unique nœud de texte (%1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: byte %1 (line %2) holds 0x%3, which is not part of a UTF-8 character. Save it as UTF-8, or name its encoding in its first line (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</source>
        <translation>Le fichier n’est pas du texte UTF-8 : l’octet %1 (ligne %2) contient 0x%3, qui ne fait partie d’aucun caractère UTF-8. Enregistrez-le en UTF-8, ou indiquez son encodage dans sa première ligne (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</translation>
    </message>
    <message>
        <source>The file is not %1 text: some of its bytes are no characters in that encoding.</source>
        <translation>Le fichier n’est pas du texte %1 : certains de ses octets ne sont pas des caractères dans cet encodage.</translation>
    </message>
    <message>
        <source>The file is written in the encoding &quot;%1&quot;, which Quillmoor Datelark cannot read.</source>
        <translation>Le fichier est écrit dans l’encodage « %1 », que Quillmoor Datelark ne sait pas lire.</translation>
    </message>
    <message>
        <source>The file names the encoding &quot;%1&quot; but is not written in it.</source>
        <translation>Le fichier indique l’encodage « %1 » mais n’est pas écrit dans celui-ci.</translation>
    </message>
    <message>
        <source>Could not allocate memory</source>
        <translation>Impossible d’allouer de la mémoire</translation>
    </message>
    <message>
        <source>Internal error occurred</source>
        <translation>Une erreur interne s’est produite</translation>
    </message>
    <message>
        <source>Could not determine tag type</source>
        <translation>Type de balise indéterminable</translation>
    </message>
    <message>
        <source>Error parsing document declaration/processing instruction</source>
        <translation>Erreur dans la déclaration du document ou une instruction de traitement</translation>
    </message>
    <message>
        <source>Error parsing comment</source>
        <translation>Erreur dans un commentaire</translation>
    </message>
    <message>
        <source>Error parsing CDATA section</source>
        <translation>Erreur dans une section CDATA</translation>
    </message>
    <message>
        <source>Error parsing document type declaration</source>
        <translation>Erreur dans la déclaration du type de document</translation>
    </message>
    <message>
        <source>Error parsing PCDATA section</source>
        <translation>Erreur dans une section de texte (PCDATA)</translation>
    </message>
    <message>
        <source>Error parsing start element tag</source>
        <translation>Erreur dans une balise ouvrante</translation>
    </message>
    <message>
        <source>Error parsing element attribute</source>
        <translation>Erreur dans un attribut d’élément</translation>
    </message>
    <message>
        <source>Error parsing end element tag</source>
        <translation>Erreur dans une balise fermante</translation>
    </message>
    <message>
        <source>Start-end tags mismatch</source>
        <translation>Les balises ouvrante et fermante ne correspondent pas</translation>
    </message>
    <message>
        <source>No document element found</source>
        <translation>Aucun élément de document trouvé</translation>
    </message>
    <message>
        <source>The server has no room for the file (it answered &quot;%1&quot;).</source>
        <translation>Le serveur n’a plus de place pour le fichier (il a répondu « %1 »).</translation>
    </message>
    <message>
        <source>The server aborted the transfer (it answered &quot;%1&quot;).</source>
        <translation>Le serveur a interrompu le transfert (il a répondu « %1 »).</translation>
    </message>
    <message>
        <source>The proxy server %1 (%2) did not answer. Check Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>Le serveur proxy %1 (%2) n’a pas répondu. Vérifiez « Configurer le proxy », ou videz le nom d’hôte du proxy pour vous connecter directement.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Le serveur n’a pas répondu dans un délai de %1 secondes.</translation>
    </message>
    <message>
        <source>The server answered &quot;%1&quot;.</source>
        <translation>Le serveur a répondu « %1 ».</translation>
    </message>
    <message>
        <source>Cannot write the local file &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire le fichier local « %1 » : %2</translation>
    </message>
    <message>
        <source>The FTP library could not be started.</source>
        <translation>La bibliothèque FTP n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The server at %1 port %2 speaks FTP, not SFTP (it answered &quot;%3&quot;). Choose an FTP connection type for this site, or the server&apos;s SFTP port.</source>
        <translation>Le serveur %1 sur le port %2 parle FTP, pas SFTP (il a répondu « %3 »). Choisissez un type de connexion FTP pour ce site, ou le port SFTP du serveur.</translation>
    </message>
    <message>
        <source>the server answered &quot;%1&quot;</source>
        <translation>le serveur a répondu « %1 »</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2); &quot;%3&quot; is open instead.</source>
        <translation>Le dossier « %1 » n’a pas pu être ouvert (%2) ; « %3 » est ouvert à la place.</translation>
    </message>
    <message>
        <source>Could not list the folder: %1</source>
        <translation>Impossible de lister le dossier : %1</translation>
    </message>
    <message>
        <source>Cannot read the local file &quot;%1&quot;.</source>
        <translation>Impossible de lire le fichier local « %1 ».</translation>
    </message>
    <message>
        <source>The connection dropped; sending %1 once more.</source>
        <translation>La connexion a été interrompue ; nouvel envoi de %1.</translation>
    </message>
    <message>
        <source>The server refused to put the uploaded file in place as %1%2; the file on the server was left as it was.</source>
        <translation>Le serveur a refusé de mettre en place le fichier envoyé sous le nom %1%2 ; le fichier sur le serveur est resté tel quel.</translation>
    </message>
    <message>
        <source> (it answered &quot;%1&quot;)</source>
        <translation> (il a répondu « %1 »)</translation>
    </message>
    <message>
        <source>The transfer library could not be started.</source>
        <translation>La bibliothèque de transfert n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Could not open the folder %1: %2</source>
        <translation>Impossible d’ouvrir le dossier %1 : %2</translation>
    </message>
    <message>
        <source>The server has no room left for the file (%1).</source>
        <translation>Le serveur n’a plus de place pour le fichier (%1).</translation>
    </message>
    <message>
        <source>The proxy type &quot;%1&quot; is not known.</source>
        <translation>Le type de proxy « %1 » est inconnu.</translation>
    </message>
    <message>
        <source>The proxy type &quot;Relay&quot; is not supported. Choose another type in Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>Le type de proxy « Relay » n’est pas pris en charge. Choisissez un autre type dans « Configurer le proxy », ou videz le nom d’hôte du proxy pour vous connecter directement.</translation>
    </message>
    <message>
        <source>Host not found.</source>
        <translation>Hôte introuvable.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Le serveur a refusé le nom d’utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified and was not trusted.</source>
        <translation>Le certificat du serveur n’a pas pu être vérifié et n’a pas été approuvé.</translation>
    </message>
    <message>
        <source>The server&apos;s host key is unknown and was not accepted.</source>
        <translation>La clé d’hôte du serveur est inconnue et n’a pas été acceptée.</translation>
    </message>
    <message>
        <source>The server&apos;s host key has changed; the connection was refused.</source>
        <translation>La clé d’hôte du serveur a changé ; la connexion a été refusée.</translation>
    </message>
    <message>
        <source>This proxy type is not supported.</source>
        <translation>Ce type de proxy n’est pas pris en charge.</translation>
    </message>
    <message>
        <source>The proxy server could not be used.</source>
        <translation>Le serveur proxy n’a pas pu être utilisé.</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>Le fichier local n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The remote file or folder does not exist.</source>
        <translation>Le fichier ou le dossier distant n’existe pas.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>Le transfert a échoué.</translation>
    </message>
    <message>
        <source>The server reported an error.</source>
        <translation>Le serveur a signalé une erreur.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>La connexion au serveur a été perdue.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>La connexion sécurisée n’a pas pu être établie.</translation>
    </message>
    <message>
        <source>Invalid name or path.</source>
        <translation>Nom ou chemin non valide.</translation>
    </message>
    <message>
        <source>The server has no room for the file.</source>
        <translation>Le serveur n’a plus de place pour le fichier.</translation>
    </message>
    <message>
        <source>The server aborted the transfer.</source>
        <translation>Le serveur a interrompu le transfert.</translation>
    </message>
    <message>
        <source>The server speaks another protocol than the one chosen.</source>
        <translation>Le serveur utilise un autre protocole que celui choisi.</translation>
    </message>
    <message>
        <source>Error %1.</source>
        <translation>Erreur %1.</translation>
    </message>
    <message>
        <source>The password cipher could not be started.</source>
        <translation>Le chiffrement des mots de passe n’a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Cannot create the key file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier de clé « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write the key file &quot;%1&quot;.</source>
        <translation>Impossible d’écrire le fichier de clé « %1 ».</translation>
    </message>
    <message>
        <source>Cannot read the key file &quot;%1&quot;.</source>
        <translation>Impossible de lire le fichier de clé « %1 ».</translation>
    </message>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>Erreur 4 : impossible d’ouvrir les données du proxy.</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>Erreur 2 : impossible d’enregistrer les données du proxy.</translation>
    </message>
    <message>
        <source>The server&apos;s folder listing could not be read.</source>
        <translation>La liste du dossier envoyée par le serveur n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Files go into a bucket: %1</source>
        <translation>Les fichiers vont dans un compartiment : %1</translation>
    </message>
    <message>
        <source>Files lie in a bucket: %1</source>
        <translation>Les fichiers se trouvent dans un compartiment : %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Erreur 1 : impossible d’enregistrer les profils de serveur.</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed (%2 %3). It may be an attacker; the connection was refused. If the server really got a new key, remove its line from %4.</source>
        <translation>ATTENTION : la clé d’hôte de %1 a changé (%2 %3). Il peut s’agir d’un attaquant ; la connexion a été refusée. Si le serveur a vraiment reçu une nouvelle clé, retirez sa ligne de %4.</translation>
    </message>
    <message>
        <source>The server refused to rename the uploaded file to %1. %2</source>
        <translation>Le serveur a refusé de renommer le fichier envoyé en %1. %2</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Too many events, kept the first %L1</source>
        <translation>Trop d’événements, les %L1 premiers ont été conservés</translation>
    </message>
    <message>
        <source>outside the import window</source>
        <translation>hors de la période d’import</translation>
    </message>
    <message>
        <source>no valid start date</source>
        <translation>aucune date de début valide</translation>
    </message>
    <message>
        <source>start year out of range</source>
        <translation>année de début hors limites</translation>
    </message>
    <message>
        <source>invalid repeat rule</source>
        <translation>règle de répétition non valide</translation>
    </message>
    <message>
        <source>Events added: %1</source>
        <translation>Événements ajoutés : %1</translation>
    </message>
    <message>
        <source>Repeats kept: %1</source>
        <translation>Répétitions conservées : %1</translation>
    </message>
    <message>
        <source>Occurrences expanded: %1</source>
        <translation>Occurrences développées : %1</translation>
    </message>
    <message>
        <source>Skipped as duplicates: %1</source>
        <translation>Ignorés car en double : %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1</source>
        <translation>Ignorés car non pris en charge : %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1 (%2)</source>
        <translation>Ignorés car non pris en charge : %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped as cancelled: %1</source>
        <translation>Ignorés car annulés : %1</translation>
    </message>
    <message>
        <source>Skipped to-dos: %1</source>
        <translation>Tâches ignorées : %1</translation>
    </message>
    <message>
        <source>Times shown in: %1</source>
        <translation>Heures affichées dans : %1</translation>
    </message>
    <message>
        <source>%1 (the feed&apos;s zone)</source>
        <translation>%1 (fuseau du flux)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s zone)</source>
        <translation>%1 (fuseau de cet ordinateur)</translation>
    </message>
    <message>
        <source>The server could not copy %1.</source>
        <translation>Le serveur n’a pas pu copier %1.</translation>
    </message>
    <message>
        <source>The connection dropped; trying once more.</source>
        <translation>La connexion a été interrompue ; nouvelle tentative.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2); every file on the server was left as it was.</source>
        <translation>Le transfert n’a pas abouti : %1 n’a pas pu être mis en place (%2) ; tous les fichiers du serveur sont restés tels quels.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2), and %3 could not be put back (%4); the next upload puts the files right.</source>
        <translation>Le transfert n’a pas abouti : %1 n’a pas pu être mis en place (%2), et %3 n’a pas pu être remis (%4) ; le prochain transfert remettra les fichiers en ordre.</translation>
    </message>
    <message>
        <source>The upload did not complete; every file on the server was left as it was.</source>
        <translation>Le transfert n’a pas abouti ; tous les fichiers du serveur sont restés tels quels.</translation>
    </message>
    <message>
        <source>The server refused to copy %1 to %2. %3</source>
        <translation>Le serveur a refusé de copier %1 vers %2. %3</translation>
    </message>
    <message>
        <source>The server refused to rename %1 to %2. %3</source>
        <translation>Le serveur a refusé de renommer %1 en %2. %3</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Done with errors: %1 of %2 files failed.</source>
        <translation>Terminé avec des erreurs : %1 fichiers sur %2 ont échoué.</translation>
    </message>
    <message>
        <source>Cannot write a temporary file.</source>
        <translation>Impossible d’écrire un fichier temporaire.</translation>
    </message>
    <message>
        <source>Could not put back %1: %2</source>
        <translation>Impossible de remettre %1 : %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>A folder on the server has the name %1; it was left as it is.</source>
        <translation>Un dossier du serveur porte le nom %1 ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The list of sent files could not be written (%1); the next upload sends every file again.</source>
        <translation>La liste des fichiers envoyés n’a pas pu être écrite (%1) ; le prochain transfert renverra tous les fichiers.</translation>
    </message>
    <message>
        <source>Nothing is encrypted: the password and the files travel in clear.</source>
        <translation>Rien n’est chiffré : le mot de passe et les fichiers circulent en clair.</translation>
    </message>
    <message>
        <source>The login and the files are encrypted (SSH).</source>
        <translation>La connexion et les fichiers sont chiffrés (SSH).</translation>
    </message>
    <message>
        <source>Only the login and the commands are encrypted: the files travel in clear, where they can be read and changed on the way.</source>
        <translation>Seuls la connexion et les commandes sont chiffrées : les fichiers circulent en clair et peuvent être lus et modifiés en chemin.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted.</source>
        <translation>La connexion, les commandes et les fichiers sont chiffrés.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted (from the first byte, port 990).</source>
        <translation>La connexion, les commandes et les fichiers sont chiffrés (dès le premier octet, port 990).</translation>
    </message>
    <message>
        <source>With an https:// address the login and the files are encrypted; with http:// they travel in clear.</source>
        <translation>Avec une adresse https://, la connexion et les fichiers sont chiffrés ; avec http://, ils circulent en clair.</translation>
    </message>
    <message>
        <source>Every request is signed, so the secret key never travels; with an https:// endpoint the files are encrypted too.</source>
        <translation>Chaque requête est signée, la clé secrète ne circule donc jamais ; avec un point d’accès https://, les fichiers sont aussi chiffrés.</translation>
    </message>
    <message>
        <source>The host name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Le nom d’hôte contient un saut de ligne ou un caractère NUL ; rien n’a été envoyé au serveur.</translation>
    </message>
    <message>
        <source>The user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Le nom d’utilisateur contient un saut de ligne ou un caractère NUL ; rien n’a été envoyé au serveur.</translation>
    </message>
    <message>
        <source>The password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Le mot de passe contient un saut de ligne ou un caractère NUL ; rien n’a été envoyé au serveur.</translation>
    </message>
    <message>
        <source>The remote folder holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Le dossier distant contient un saut de ligne ou un caractère NUL ; rien n’a été envoyé au serveur.</translation>
    </message>
    <message>
        <source>The proxy host holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>L’hôte du proxy contient un saut de ligne ou un caractère NUL ; rien n’a été envoyé au serveur.</translation>
    </message>
    <message>
        <source>The proxy user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Le nom d’utilisateur du proxy contient un saut de ligne ou un caractère NUL ; rien n’a été envoyé au serveur.</translation>
    </message>
    <message>
        <source>The proxy password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>Le mot de passe du proxy contient un saut de ligne ou un caractère NUL ; rien n’a été envoyé au serveur.</translation>
    </message>
    <message>
        <source>The host name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Le nom d’hôte du site « %1 » contient un saut de ligne ou un caractère NUL. Le serveur lirait la suite comme ses propres commandes ; il est donc refusé : supprimez ce caractère.</translation>
    </message>
    <message>
        <source>The user name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Le nom d’utilisateur du site « %1 » contient un saut de ligne ou un caractère NUL. Le serveur lirait la suite comme ses propres commandes ; il est donc refusé : supprimez ce caractère.</translation>
    </message>
    <message>
        <source>The password of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Le mot de passe du site « %1 » contient un saut de ligne ou un caractère NUL. Le serveur lirait la suite comme ses propres commandes ; il est donc refusé : supprimez ce caractère.</translation>
    </message>
    <message>
        <source>The remote folder of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>Le dossier distant du site « %1 » contient un saut de ligne ou un caractère NUL. Le serveur lirait la suite comme ses propres commandes ; il est donc refusé : supprimez ce caractère.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copyright © Quillmoor Software.
All rights reserved.</source>
        <translation>Copyright © Quillmoor Software.
Tous droits réservés.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourDialogButton</name>
    <message>
        <source>No Color</source>
        <translation>Aucune couleur</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourMenuButton</name>
    <message>
        <source>Custom colours</source>
        <translation>Couleurs personnalisées</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de bordure</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Here you can change the color settings for the different types of days in your calendar.</source>
        <translation>Modifiez ici les couleurs des différents types de jours de votre calendrier.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Sets the colors of every kind of day, the fonts and the border</source>
        <translation>Définit les couleurs de chaque type de jour, les polices et la bordure</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Thème :</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Calendar Background</source>
        <translation>Arrière-plan du calendrier</translation>
    </message>
    <message>
        <source>Calendar Background Color:</source>
        <translation>Couleur d’arrière-plan du calendrier :</translation>
    </message>
    <message>
        <source>Month and Day Names:</source>
        <translation>Noms des mois et des jours :</translation>
    </message>
    <message>
        <source>Show Viewer</source>
        <translation>Afficher l’aperçu</translation>
    </message>
    <message>
        <source>Mouse Over Drop Down</source>
        <translation>Liste déroulante au survol</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Background and Font Settings</source>
        <translation>Paramètres d’arrière-plan et de police</translation>
    </message>
    <message>
        <source>Here are the settings for the background of your calendar.</source>
        <translation>Voici les paramètres de l’arrière-plan de votre calendrier.</translation>
    </message>
    <message>
        <source>Background and Fonts</source>
        <translation>Arrière-plan et polices</translation>
    </message>
    <message>
        <source>Mouse Over Border Color</source>
        <translation>Couleur de bordure au survol</translation>
    </message>
    <message>
        <source>Mouse Over Color:</source>
        <translation>Couleur au survol :</translation>
    </message>
    <message>
        <source>Current Day Color</source>
        <translation>Couleur du jour actuel</translation>
    </message>
    <message>
        <source>Current Day Color:</source>
        <translation>Couleur du jour actuel :</translation>
    </message>
    <message>
        <source>Default Day Settings</source>
        <translation>Paramètres des jours ordinaires</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have no scheduled events.</source>
        <translation>Ces couleurs seront utilisées pour les jours sans événement prévu.</translation>
    </message>
    <message>
        <source>Default Days</source>
        <translation>Jours ordinaires</translation>
    </message>
    <message>
        <source>Selected Day Settings</source>
        <translation>Paramètres du jour sélectionné</translation>
    </message>
    <message>
        <source>These are the colors that will be used for the selected day.</source>
        <translation>Ces couleurs seront utilisées pour le jour sélectionné.</translation>
    </message>
    <message>
        <source>Selected Days</source>
        <translation>Jours sélectionnés</translation>
    </message>
    <message>
        <source>Event Settings</source>
        <translation>Paramètres des événements</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have scheduled events.</source>
        <translation>Ces couleurs seront utilisées pour les jours avec des événements prévus.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Holiday Settings</source>
        <translation>Paramètres des jours fériés</translation>
    </message>
    <message>
        <source>These are the colors that will be used for holidays.</source>
        <translation>Ces couleurs seront utilisées pour les jours fériés.</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur d’arrière-plan :</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>Couleur du dégradé :</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Couleur de bordure :</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>Appliquer le thème</translation>
    </message>
    <message>
        <source>Change Colors</source>
        <translation>Modifier les couleurs</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>datelark::ui::DocumentRecovery</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>HH:mm &apos;on&apos; M/d/yyyy</source>
        <translation>HH:mm &apos;le&apos; d/M/yyyy</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1 from %2?</source>
        <translation>Restaurer les modifications non enregistrées de %1 datant de %2 ?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventDialog</name>
    <message>
        <source>Calendar Event</source>
        <translation>Événement du calendrier</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Add an image to your event</source>
        <translation>Ajouter une image à votre événement</translation>
    </message>
    <message>
        <source>Repeat this Event:</source>
        <translation>Répéter cet événement :</translation>
    </message>
    <message>
        <source>Event Length:</source>
        <translation>Durée de l’événement :</translation>
    </message>
    <message>
        <source>Event Description:</source>
        <translation>Description de l’événement :</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 end after %2, the last day a calendar can hold.</source>
        <translation>
            <numerusform>%n jour à partir du %1 se termine après le %2, le dernier jour qu’un calendrier peut contenir.</numerusform>
            <numerusform>%n jours à partir du %1 se terminent après le %2, le dernier jour qu’un calendrier peut contenir.</numerusform>
        </translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>Ajouter un &amp;lien</translation>
    </message>
    <message>
        <source>Add &amp;Image</source>
        <translation>Ajouter une &amp;image</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Repeat</source>
        <translation>&amp;Ne pas répéter</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Quotidien</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Hebdomadaire</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensuel</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Annuel</translation>
    </message>
    <message>
        <source>This Event Lasts &amp;Several Days:</source>
        <translation>Cet événement dure &amp;plusieurs jours :</translation>
    </message>
    <message>
        <source>This Event is a &amp;Holiday</source>
        <translation>Cet événement est un jour &amp;férié</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>&amp;Jours :</translation>
    </message>
    <message>
        <source>Calendar Event – %1 to %2</source>
        <translation>Événement du calendrier – du %1 au %2</translation>
    </message>
    <message>
        <source>Calendar Event – %1</source>
        <translation>Événement du calendrier – %1</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventsPage</name>
    <message>
        <source>No Event - Click the + Add Event Button Below</source>
        <translation>Aucun événement – cliquez sur le bouton « Ajouter un événement » ci-dessous</translation>
    </message>
    <message>
        <source>Selected Date:</source>
        <translation>Date sélectionnée :</translation>
    </message>
    <message>
        <source>Click On A Date To Create An Event.</source>
        <translation>Cliquez sur une date pour créer un événement.</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Événements :</translation>
    </message>
    <message>
        <source>Event </source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Recur</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Supprimer l’événement</translation>
    </message>
    <message>
        <source>Add or Remove Holidays from your Calendar</source>
        <translation>Ajouter ou retirer des jours fériés de votre calendrier</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event?</source>
        <translation>Voulez-vous vraiment supprimer l’événement sélectionné ?</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Déplacer l’événement</translation>
    </message>
    <message>
        <source>&amp;Add Event</source>
        <translation>&amp;Ajouter un événement</translation>
    </message>
    <message>
        <source>Ed&amp;it Event</source>
        <translation>&amp;Modifier l’événement</translation>
    </message>
    <message>
        <source>&amp;Delete Event</source>
        <translation>&amp;Supprimer l’événement</translation>
    </message>
    <message>
        <source>Add Ho&amp;lidays</source>
        <translation>Ajouter des &amp;jours fériés</translation>
    </message>
    <message>
        <source>Move Up (Alt+Up)</source>
        <translation>Monter (Alt+Haut)</translation>
    </message>
    <message>
        <source>Move Down (Alt+Down)</source>
        <translation>Descendre (Alt+Bas)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Monter (&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Descendre (&amp;W)</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
</context>
<context>
    <name>datelark::ui::FilesToUploadDialog</name>
    <message>
        <source>Files to Upload</source>
        <translation>Fichiers à envoyer</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>Fichiers nécessaires</translation>
    </message>
    <message>
        <source>For your calendar to work properly on your website, upload all of these files now.</source>
        <translation>Pour que votre calendrier fonctionne correctement sur votre site, envoyez maintenant tous ces fichiers.</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Ces fichiers se trouvent dans :</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your calendar to appear.</source>
        <translation>Copiez et collez ce code dans chaque page où votre calendrier doit apparaître.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Envoyer maintenant</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>datelark::ui::HolidaysDialog</name>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Add Holidays</source>
        <translation>Ajouter des jours fériés</translation>
    </message>
    <message>
        <source>Some holidays of &quot;%1&quot; have been changed in this calendar. Remove them as well?</source>
        <translation>Certains jours fériés de « %1 » ont été modifiés dans ce calendrier. Faut-il les retirer aussi ?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conserver</translation>
    </message>
    <message>
        <source>Remove Holidays</source>
        <translation>Retirer des jours fériés</translation>
    </message>
    <message>
        <source>These holidays have been added to your calendar. To remove them uncheck the box.</source>
        <translation>Ces jours fériés ont été ajoutés à votre calendrier. Pour les retirer, décochez la case.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarActions</name>
    <message>
        <source>&amp;Import iCalendar…</source>
        <translation>&amp;Importer un iCalendar…</translation>
    </message>
    <message>
        <source>Add the events of an iCalendar (.ics) file</source>
        <translation>Ajouter les événements d’un fichier iCalendar (.ics)</translation>
    </message>
    <message>
        <source>E&amp;xport iCalendar…</source>
        <translation>E&amp;xporter en iCalendar…</translation>
    </message>
    <message>
        <source>Write the events as an iCalendar (.ics) file</source>
        <translation>Écrire les événements dans un fichier iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Also publish an iCalendar feed</source>
        <translation>Publier aussi un flux iCalendar</translation>
    </message>
    <message>
        <source>Save and upload NAME.ics beside the page</source>
        <translation>Enregistrer et envoyer NOM.ics à côté de la page</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>Importer un iCalendar</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics *.ical *.ifb);;All Files (*)</source>
        <translation>Fichiers iCalendar (*.ics *.ical *.ifb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>Exporter en iCalendar</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Impossible d’enregistrer le paramètre dans « %1 ».</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarImportDialog</name>
    <message>
        <source>Import iCalendar</source>
        <translation>Importer un iCalendar</translation>
    </message>
    <message>
        <source>Events from &quot;%1&quot;</source>
        <translation>Événements de « %1 »</translation>
    </message>
    <message>
        <source>Repeats unrolled from:</source>
        <translation>Répétitions développées du :</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>au :</translation>
    </message>
    <message>
        <source>Times shown in:</source>
        <translation>Heures affichées en :</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertImageDialog</name>
    <message>
        <source>Insert Image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>Options de l’image</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</source>
        <translation>Images (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertLinkDialog</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Valeur par défaut de la page (aucune)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Même cadre (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Page entière (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Nouvelle fenêtre du navigateur (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Cadre parent (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Insérer un lien</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Texte du lien</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Options du lien</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
</context>
<context>
    <name>datelark::ui::MainWindow</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Quillmoor Datelark Files (*.xml)</source>
        <translation>Fichiers Quillmoor Datelark (*.xml)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Preview Flash</source>
        <translation>Afficher l’aperçu</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>En&amp;voyer</translation>
    </message>
    <message>
        <source>Upload to your Website</source>
        <translation>Envoyer sur votre site web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help (PDF)</source>
        <translation>Aide (PDF)</translation>
    </message>
    <message>
        <source>Show Help File</source>
        <translation>Afficher le fichier d’aide</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>Ajouter un &amp;événement</translation>
    </message>
    <message>
        <source>Add an event to your Calendar</source>
        <translation>Ajouter un événement à votre calendrier</translation>
    </message>
    <message>
        <source>Color Settin&amp;gs</source>
        <translation>Paramètres des coule&amp;urs</translation>
    </message>
    <message>
        <source>Change Calendar Colors</source>
        <translation>Modifier les couleurs du calendrier</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Impossible d’enregistrer le paramètre dans « %1 ».</translation>
    </message>
    <message>
        <source>The new language is used the next time you start Quillmoor Datelark.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de Quillmoor Datelark.</translation>
    </message>
    <message>
        <source>Save changes to your file?</source>
        <translation>Enregistrer les modifications de votre fichier ?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Cannot find the file %1.</source>
        <translation>Le fichier %1 est introuvable.</translation>
    </message>
    <message>
        <source>You must save your file before uploading!</source>
        <translation>Vous devez enregistrer votre fichier avant de l’envoyer !</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Show the manual in your web browser</source>
        <translation>Afficher le manuel dans votre navigateur web</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation>Enregistrer sous un autre nom</translation>
    </message>
    <message>
        <source>&amp;Files to Upload…</source>
        <translation>&amp;Fichiers à envoyer…</translation>
    </message>
    <message>
        <source>The files to upload and the HTML code for your page</source>
        <translation>Les fichiers à envoyer et le code HTML de votre page</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewBrowser</name>
    <message>
        <source>Save Download</source>
        <translation>Enregistrer le téléchargement</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ProxyDialog</name>
    <message>
        <source>Proxy Server</source>
        <translation>Serveur proxy</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Nom d’hôte du proxy :</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Identifiant du proxy :</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Mot de passe du proxy :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RecentFiles</name>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>Le fichier %1 n’existe plus. Il a été retiré de la liste des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RemoteServerDialog</name>
    <message>
        <source>Remote Server</source>
        <translation>Serveur distant</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Répertoire du serveur</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Chemin distant :</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Envoyer les fichiers ici</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Connexion à %1</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Mot de passe pour %1 sur %2 :</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>No password given; not connected.</source>
        <translation>Aucun mot de passe saisi ; pas de connexion.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connecté.</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Envoi de %1...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Le certificat de %1 n’a pas pu être vérifié : %2</translation>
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
        <translation>Le certificat du serveur n’a pas pu être vérifié :
%1

Hôte : %2:%3
Sujet : %4
Émetteur : %5
Validité : %6
Empreinte SHA-256 :
%7

Ne vous connectez que si vous savez que ce certificat est bien celui du serveur. Lui faites-vous confiance et voulez-vous vous connecter ?</translation>
    </message>
    <message>
        <source>Certificate trusted by the user.</source>
        <translation>Certificat accepté par l’utilisateur.</translation>
    </message>
    <message>
        <source>Certificate refused.</source>
        <translation>Certificat refusé.</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet (%2 %3).</source>
        <translation>La clé d’hôte de %1 n’est pas encore connue (%2 %3).</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not known yet.

Host: %1:%2
Key type: %3
SHA-256 fingerprint:
%4

Compare the fingerprint with the one your host gives you. Do you accept this key and want to connect?</source>
        <translation>La clé d’hôte du serveur n’est pas encore connue.

Hôte : %1:%2
Type de clé : %3
Empreinte SHA-256 :
%4

Comparez l’empreinte avec celle que votre hébergeur vous donne. Acceptez-vous cette clé et voulez-vous vous connecter ?</translation>
    </message>
    <message>
        <source>Host key accepted by the user.</source>
        <translation>Clé d’hôte acceptée par l’utilisateur.</translation>
    </message>
    <message>
        <source>Host key refused.</source>
        <translation>Clé d’hôte refusée.</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (%2 %3); connection refused.</source>
        <translation>La clé d’hôte de %1 a changé (%2 %3) ; connexion refusée.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key has changed!

Host: %1:%2
Key type: %3
SHA-256 fingerprint now:
%4

Someone may be pretending to be your server, so the connection was refused. If your host has really changed its key, remove the line of %1 from %5 and connect again.</source>
        <translation>ATTENTION : la clé d’hôte du serveur a changé !

Hôte : %1:%2
Type de clé : %3
Empreinte SHA-256 actuelle :
%4

Quelqu’un se fait peut-être passer pour votre serveur, la connexion a donc été refusée. Si votre hébergeur a réellement changé de clé, retirez la ligne de %1 de %5 et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.<byte value="xd"/>
Please check your server settings and try again.</source>
        <translation>Erreur de connexion : le nom d’utilisateur et/ou le mot de passe sont incorrects.<byte value="xd"/>
Vérifiez les paramètres de votre serveur et réessayez.</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Site introuvable. Vérifiez que vous êtes connecté à Internet et que le nom d’hôte est correctement orthographié.</translation>
    </message>
    <message>
        <source>Secret key for %1 on %2:</source>
        <translation>Clé secrète pour %1 sur %2 :</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n file(s), %1 unchanged</source>
        <comment>upload summary</comment>
        <translation>
            <numerusform>%n fichier envoyé, %1 inchangés</numerusform>
            <numerusform>%n fichiers envoyés, %1 inchangés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>datelark::ui::ServerProfileWizard</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Assistant de profil de serveur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Nom du profil de serveur</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Quel nom voulez-vous donner à ce profil de serveur ?</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Nom du profil : (exemple : Mon site perso)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Nom d’utilisateur et mot de passe</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Quels nom d’utilisateur et mot de passe utilisez-vous pour vous connecter à ce serveur ?</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d’utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nom d’hôte</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Quel est le nom d’hôte par défaut de ce serveur ?</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.mysite.com)</source>
        <translation>Nom d’hôte : (exemple : ftp.monsite.fr)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Dossier par défaut sur l’hôte : (facultatif)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Utilisez-vous un serveur proxy ou SOCKS pour accéder à Internet ?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>Non, je ne sais même pas ce que c’est.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Oui, j’utilise un serveur proxy ou SOCKS.</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Félicitations, vous avez terminé la configuration du serveur.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Assistant de profil de serveur (étape %1 sur 5)</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Un site portant ce nom existe déjà, veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Kind of server:</source>
        <translation>Type de serveur :</translation>
    </message>
    <message>
        <source>FTP, FTPS or SFTP</source>
        <translation>FTP, FTPS ou SFTP</translation>
    </message>
    <message>
        <source>WebDAV</source>
        <translation>WebDAV</translation>
    </message>
    <message>
        <source>S3-compatible storage</source>
        <translation>Stockage compatible S3</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(facultatif)</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>Bucket:</source>
        <translation>Compartiment :</translation>
    </message>
    <message>
        <source>Key prefix:</source>
        <translation>Préfixe de clé :</translation>
    </message>
    <message>
        <source>Access key ID:</source>
        <translation>ID de clé d&apos;accès :</translation>
    </message>
    <message>
        <source>Secret key:</source>
        <translation>Clé secrète :</translation>
    </message>
    <message>
        <source>Endpoint: (example: https://s3.eu-central-1.amazonaws.com)</source>
        <translation>Point de terminaison : (exemple : https://s3.eu-central-1.amazonaws.com)</translation>
    </message>
    <message>
        <source>Address: (example: https://dav.mysite.com/site)</source>
        <translation>Adresse : (exemple : https://dav.mysite.com/site)</translation>
    </message>
    <message>
        <source>&amp;Connection type:</source>
        <translation>Type de &amp;connexion :</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SettingsPanel</name>
    <message>
        <source>This image must be converted to work in Quillmoor Datelark<byte value="xd"/>
Please choose where you want to save the converted version.</source>
        <translation>Cette image doit être convertie pour fonctionner dans Quillmoor Datelark.<byte value="xd"/>
Veuillez choisir où enregistrer la version convertie.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Calendar Size:</source>
        <translation>Taille du calendrier :</translation>
    </message>
    <message>
        <source>Calendar language:</source>
        <translation>Langue du calendrier :</translation>
    </message>
    <message>
        <source>mm/dd/yy</source>
        <translation>mm/jj/aa</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>jj/mm/aa</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Format de date :</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Week Starts On:</source>
        <translation>La semaine commence le :</translation>
    </message>
    <message>
        <source>Show Event Titles in the Days</source>
        <translation>Afficher les titres des événements dans les jours</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>The Month&apos;s Events</source>
        <translation>Les événements du mois</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Événements à venir</translation>
    </message>
    <message>
        <source>Event List:</source>
        <translation>Liste des événements :</translation>
    </message>
    <message>
        <source>How many upcoming events the list shows before &quot;More events&quot;</source>
        <translation>Nombre d’événements à venir que la liste affiche avant le lien vers les autres événements</translation>
    </message>
    <message>
        <source>Events Listed:</source>
        <translation>Événements listés :</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Calendar Title:</source>
        <translation>Titre du calendrier :</translation>
    </message>
    <message>
        <source>Choose Colors</source>
        <translation>Choisir les couleurs</translation>
    </message>
    <message>
        <source>Color Settings:</source>
        <translation>Paramètres des couleurs :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Retirer le son</translation>
    </message>
    <message>
        <source>Mouse Click Sound:</source>
        <translation>Son du clic de souris :</translation>
    </message>
    <message>
        <source>Remove Background Image</source>
        <translation>Retirer l’image d’arrière-plan</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Image d’arrière-plan :</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Afficher la bordure</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Couleur de bordure :</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>De gauche à droite</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>De haut en bas</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>De bas en haut</translation>
    </message>
    <message>
        <source>Event Transition:</source>
        <translation>Transition des événements :</translation>
    </message>
    <message>
        <source>Internet Explorer/WordPress</source>
        <translation>Internet Explorer/WordPress</translation>
    </message>
    <message>
        <source>Fix for Displaying Active Content:</source>
        <translation>Correctif d’affichage du contenu actif :</translation>
    </message>
    <message>
        <source>Day and Month Names</source>
        <translation>Noms des jours et des mois</translation>
    </message>
    <message>
        <source>Click a Day or Month Name to Edit:</source>
        <translation>Cliquez sur un nom de jour ou de mois pour le modifier :</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Modifier la taille</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Modifier la langue</translation>
    </message>
    <message>
        <source>Change Date Format</source>
        <translation>Modifier le format de date</translation>
    </message>
    <message>
        <source>Change Week Start</source>
        <translation>Modifier le début de semaine</translation>
    </message>
    <message>
        <source>Change Event Titles</source>
        <translation>Modifier les titres des événements</translation>
    </message>
    <message>
        <source>Change Event List</source>
        <translation>Modifier la liste des événements</translation>
    </message>
    <message>
        <source>Change Upcoming Events Shown</source>
        <translation>Modifier le nombre d’événements à venir</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Modifier le titre</translation>
    </message>
    <message>
        <source>Mouse Click Sound</source>
        <translation>Son du clic de souris</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>Fichiers MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Change Click Sound</source>
        <translation>Modifier le son du clic</translation>
    </message>
    <message>
        <source>Remove Click Sound</source>
        <translation>Retirer le son du clic</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Image d’arrière-plan</translation>
    </message>
    <message>
        <source>All graphics (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</source>
        <translation>Toutes les images (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</translation>
    </message>
    <message>
        <source>Save Converted Image</source>
        <translation>Enregistrer l’image convertie</translation>
    </message>
    <message>
        <source>JPEG Bitmap (JPG,JPEG) (*.jpg *.jpeg)</source>
        <translation>Image JPEG (JPG, JPEG) (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Change Background Image</source>
        <translation>Modifier l’image d’arrière-plan</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Modifier la bordure</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Modifier la couleur de bordure</translation>
    </message>
    <message>
        <source>Change Transition</source>
        <translation>Modifier la transition</translation>
    </message>
    <message>
        <source>Change Active Content Fix</source>
        <translation>Modifier le correctif du contenu actif</translation>
    </message>
    <message>
        <source>A month name cannot be empty.</source>
        <translation>Un nom de mois ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Change Month Names</source>
        <translation>Modifier les noms des mois</translation>
    </message>
    <message>
        <source>A day name cannot be empty.</source>
        <translation>Un nom de jour ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Change Day Names</source>
        <translation>Modifier les noms des jours</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Play the click sound</source>
        <translation>Écouter le son du clic</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SitesDialog</name>
    <message>
        <source>My Sites</source>
        <translation>Mes sites</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Mode passif</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nom d’hôte</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Délai (s)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Dossier initial sur l’hôte</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Dossier local initial</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>Configurer le proxy</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Passwords are kept in the system keyring.</source>
        <translation>Les mots de passe sont conservés dans le trousseau du système.</translation>
    </message>
    <message>
        <source>Passwords are kept enciphered in your settings file.</source>
        <translation>Les mots de passe sont conservés chiffrés dans votre fichier de paramètres.</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Un site portant ce nom existe déjà, veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Voulez-vous vraiment supprimer le profil de site %1 ?</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(facultatif)</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Compartiment</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Point de terminaison</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Access Key ID</source>
        <translation>ID de clé d&apos;accès</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Clé secrète</translation>
    </message>
</context>
<context>
    <name>datelark::ui::TipsDialog</name>
    <message>
        <source>Quick Tips</source>
        <translation>Astuces rapides</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
