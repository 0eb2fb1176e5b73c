<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>datelark::CoreText</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name.</source>
        <translation>Não é possível gravar um arquivo sem nome.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>&quot;%1&quot; não é um valor de cor válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&quot;%1&quot; não é uma data válida</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Não é possível criar a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is being written by another program.</source>
        <translation>O arquivo de configurações &quot;%1&quot; está sendo gravado por outro programa.</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>não é possível criar o arquivo de bloqueio</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>Não é possível ler a imagem &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2</source>
        <translation>Não é possível salvar a imagem como &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write the file: its path is too long.</source>
        <translation>Não é possível gravar o arquivo: o caminho é longo demais.</translation>
    </message>
    <message>
        <source>Cannot write the calendar: the folder &quot;%1&quot; does not exist.</source>
        <translation>Não é possível gravar o calendário: a pasta &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>Cannot find the picture %1.</source>
        <translation>Não foi possível encontrar a imagem %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture.</source>
        <translation>%1 não é uma imagem.</translation>
    </message>
    <message>
        <source>The mouse click sound &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>O som do clique do mouse &quot;%1&quot; não está na pasta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>A imagem de fundo &quot;%1&quot; não está na pasta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>A imagem &quot;%1&quot; não está na pasta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>You must save your flash to see the HTML!</source>
        <translation>Salve seu calendário para ver o HTML!</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program (%2, process %3); try again when it has finished.</source>
        <translation>O calendário &quot;%1&quot; está sendo alterado por outro programa (%2, processo %3); tente de novo quando ele terminar.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program; try again when it has finished.</source>
        <translation>O calendário &quot;%1&quot; está sendo alterado por outro programa; tente de novo quando ele terminar.</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>não é possível criar o arquivo de bloqueio &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Left out the event of %1 (&quot;%2&quot;): a calendar holds no date after %3.</source>
        <translation>O evento de %1 (&quot;%2&quot;) foi deixado de fora: um calendário não contém datas depois de %3.</translation>
    </message>
    <message>
        <source>This file cannot be opened in Quillmoor Datelark!</source>
        <translation>Este arquivo não pode ser aberto no Quillmoor Datelark!</translation>
    </message>
    <message>
        <source>The file is not a valid XML file: %1 (at byte %2).</source>
        <translation>O arquivo não é um arquivo XML válido: %1 (no byte %2).</translation>
    </message>
    <message>
        <source>The event of %1 ends after %2, the last day a calendar can hold.</source>
        <translation>O evento de %1 termina depois de %2, o último dia que um calendário pode conter.</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; cannot be read. %2</source>
        <translation>Não é possível ler a lista de feriados &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; is not a valid XML file: %2 (at byte %3).</source>
        <translation>A lista de feriados &quot;%1&quot; não é um arquivo XML válido: %2 (no byte %3).</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; has no &quot;holidays&quot; element.</source>
        <translation>A lista de feriados &quot;%1&quot; não tem o elemento &quot;holidays&quot;.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has no date.</source>
        <translation>O feriado %1 de &quot;%2&quot; não tem data.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has the date &quot;%3&quot;, which is not a month/day date.</source>
        <translation>O feriado %1 de &quot;%2&quot; tem a data &quot;%3&quot;, que não é uma data mês/dia.</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; must hold exactly one text.</source>
        <translation>O feriado %1 de &quot;%2&quot; deve conter exatamente um texto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an iCalendar file: %2. Nothing was imported.</source>
        <translation>&quot;%1&quot; não é um arquivo iCalendar: %2. Nada foi importado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to import: %2. Nothing was imported.</source>
        <translation>&quot;%1&quot; é grande demais para importar: %2. Nada foi importado.</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>ele tem mais de %L1 MB</translation>
    </message>
    <message>
        <source>line %L1 is not valid UTF-8 text</source>
        <translation>a linha %L1 não é texto UTF-8 válido</translation>
    </message>
    <message>
        <source>it has more than %L1 lines</source>
        <translation>ele tem mais de %L1 linhas</translation>
    </message>
    <message>
        <source>it holds null characters</source>
        <translation>ele contém caracteres nulos</translation>
    </message>
    <message>
        <source>it does not begin with BEGIN:VCALENDAR</source>
        <translation>ele não começa com BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>it ends before END:VCALENDAR (is it cut short?)</source>
        <translation>ele termina antes de END:VCALENDAR (está incompleto?)</translation>
    </message>
    <message>
        <source>Cannot read the iCalendar file: its name is empty.</source>
        <translation>Não é possível ler o arquivo iCalendar: o nome está vazio.</translation>
    </message>
    <message>
        <source>libical cannot read it</source>
        <translation>a libical não consegue lê-lo</translation>
    </message>
    <message>
        <source>it holds no VCALENDAR</source>
        <translation>ele não contém nenhum VCALENDAR</translation>
    </message>
    <message>
        <source>Element does not contain a single text node (%1)</source>
        <translation>O elemento não contém um único nó de texto (%1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: byte %1 (line %2) holds 0x%3, which is not part of a UTF-8 character. Save it as UTF-8, or name its encoding in its first line (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</source>
        <translation>O arquivo não é texto UTF-8: o byte %1 (linha %2) contém 0x%3, que não faz parte de nenhum caractere UTF-8. Salve-o como UTF-8 ou indique a codificação na primeira linha (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</translation>
    </message>
    <message>
        <source>The file is not %1 text: some of its bytes are no characters in that encoding.</source>
        <translation>O arquivo não é texto %1: alguns de seus bytes não são caracteres nessa codificação.</translation>
    </message>
    <message>
        <source>The file is written in the encoding &quot;%1&quot;, which Quillmoor Datelark cannot read.</source>
        <translation>O arquivo está escrito na codificação &quot;%1&quot;, que o Quillmoor Datelark não consegue ler.</translation>
    </message>
    <message>
        <source>The file names the encoding &quot;%1&quot; but is not written in it.</source>
        <translation>O arquivo indica a codificação &quot;%1&quot;, mas não está escrito nela.</translation>
    </message>
    <message>
        <source>Could not allocate memory</source>
        <translation>Não foi possível alocar memória</translation>
    </message>
    <message>
        <source>Internal error occurred</source>
        <translation>Ocorreu um erro interno</translation>
    </message>
    <message>
        <source>Could not determine tag type</source>
        <translation>Não foi possível determinar o tipo da tag</translation>
    </message>
    <message>
        <source>Error parsing document declaration/processing instruction</source>
        <translation>Erro na declaração do documento ou numa instrução de processamento</translation>
    </message>
    <message>
        <source>Error parsing comment</source>
        <translation>Erro em um comentário</translation>
    </message>
    <message>
        <source>Error parsing CDATA section</source>
        <translation>Erro em uma seção CDATA</translation>
    </message>
    <message>
        <source>Error parsing document type declaration</source>
        <translation>Erro na declaração do tipo de documento</translation>
    </message>
    <message>
        <source>Error parsing PCDATA section</source>
        <translation>Erro em uma seção de texto (PCDATA)</translation>
    </message>
    <message>
        <source>Error parsing start element tag</source>
        <translation>Erro em uma tag de abertura</translation>
    </message>
    <message>
        <source>Error parsing element attribute</source>
        <translation>Erro em um atributo de elemento</translation>
    </message>
    <message>
        <source>Error parsing end element tag</source>
        <translation>Erro em uma tag de fechamento</translation>
    </message>
    <message>
        <source>Start-end tags mismatch</source>
        <translation>As tags de abertura e fechamento não correspondem</translation>
    </message>
    <message>
        <source>No document element found</source>
        <translation>Nenhum elemento de documento encontrado</translation>
    </message>
    <message>
        <source>The server has no room for the file (it answered &quot;%1&quot;).</source>
        <translation>O servidor não tem espaço para o arquivo (ele respondeu &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>The server aborted the transfer (it answered &quot;%1&quot;).</source>
        <translation>O servidor interrompeu a transferência (ele respondeu &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>The proxy server %1 (%2) did not answer. Check Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>O servidor proxy %1 (%2) não respondeu. Verifique &quot;Configurar proxy&quot; ou apague o nome do host do proxy para conectar diretamente.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>O servidor não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>The server answered &quot;%1&quot;.</source>
        <translation>O servidor respondeu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the local file &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o arquivo local &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The FTP library could not be started.</source>
        <translation>Não foi possível iniciar a biblioteca FTP.</translation>
    </message>
    <message>
        <source>The server at %1 port %2 speaks FTP, not SFTP (it answered &quot;%3&quot;). Choose an FTP connection type for this site, or the server&apos;s SFTP port.</source>
        <translation>O servidor %1 na porta %2 usa FTP, não SFTP (ele respondeu &quot;%3&quot;). Escolha um tipo de conexão FTP para este site ou a porta SFTP do servidor.</translation>
    </message>
    <message>
        <source>the server answered &quot;%1&quot;</source>
        <translation>o servidor respondeu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2); &quot;%3&quot; is open instead.</source>
        <translation>Não foi possível abrir a pasta &quot;%1&quot; (%2); &quot;%3&quot; está aberta no lugar dela.</translation>
    </message>
    <message>
        <source>Could not list the folder: %1</source>
        <translation>Não foi possível listar a pasta: %1</translation>
    </message>
    <message>
        <source>Cannot read the local file &quot;%1&quot;.</source>
        <translation>Não é possível ler o arquivo local &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The connection dropped; sending %1 once more.</source>
        <translation>A conexão caiu; enviando %1 mais uma vez.</translation>
    </message>
    <message>
        <source>The server refused to put the uploaded file in place as %1%2; the file on the server was left as it was.</source>
        <translation>O servidor se recusou a colocar o arquivo enviado como %1%2; o arquivo no servidor foi mantido como estava.</translation>
    </message>
    <message>
        <source> (it answered &quot;%1&quot;)</source>
        <translation> (ele respondeu &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>The transfer library could not be started.</source>
        <translation>Não foi possível iniciar a biblioteca de transferência.</translation>
    </message>
    <message>
        <source>Could not open the folder %1: %2</source>
        <translation>Não foi possível abrir a pasta %1: %2</translation>
    </message>
    <message>
        <source>The server has no room left for the file (%1).</source>
        <translation>O servidor não tem mais espaço para o arquivo (%1).</translation>
    </message>
    <message>
        <source>The proxy type &quot;%1&quot; is not known.</source>
        <translation>O tipo de proxy &quot;%1&quot; é desconhecido.</translation>
    </message>
    <message>
        <source>The proxy type &quot;Relay&quot; is not supported. Choose another type in Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>O tipo de proxy &quot;Relay&quot; não é suportado. Escolha outro tipo em &quot;Configurar proxy&quot; ou apague o nome do host do proxy para conectar diretamente.</translation>
    </message>
    <message>
        <source>Host not found.</source>
        <translation>Host não encontrado.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Não foi possível conectar ao servidor.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>O servidor recusou o nome de usuário ou a senha.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Não conectado.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified and was not trusted.</source>
        <translation>Não foi possível verificar o certificado do servidor, e ele não foi considerado confiável.</translation>
    </message>
    <message>
        <source>The server&apos;s host key is unknown and was not accepted.</source>
        <translation>A chave do host do servidor é desconhecida e não foi aceita.</translation>
    </message>
    <message>
        <source>The server&apos;s host key has changed; the connection was refused.</source>
        <translation>A chave do host do servidor mudou; a conexão foi recusada.</translation>
    </message>
    <message>
        <source>This proxy type is not supported.</source>
        <translation>Este tipo de proxy não é suportado.</translation>
    </message>
    <message>
        <source>The proxy server could not be used.</source>
        <translation>Não foi possível usar o servidor proxy.</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>Não foi possível ler o arquivo local.</translation>
    </message>
    <message>
        <source>The remote file or folder does not exist.</source>
        <translation>O arquivo ou a pasta remota não existe.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>A transferência falhou.</translation>
    </message>
    <message>
        <source>The server reported an error.</source>
        <translation>O servidor informou um erro.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>A conexão com o servidor foi perdida.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>Não foi possível estabelecer a conexão segura.</translation>
    </message>
    <message>
        <source>Invalid name or path.</source>
        <translation>Nome ou caminho inválido.</translation>
    </message>
    <message>
        <source>The server has no room for the file.</source>
        <translation>O servidor não tem espaço para o arquivo.</translation>
    </message>
    <message>
        <source>The server aborted the transfer.</source>
        <translation>O servidor interrompeu a transferência.</translation>
    </message>
    <message>
        <source>The server speaks another protocol than the one chosen.</source>
        <translation>O servidor usa um protocolo diferente do escolhido.</translation>
    </message>
    <message>
        <source>Error %1.</source>
        <translation>Erro %1.</translation>
    </message>
    <message>
        <source>The password cipher could not be started.</source>
        <translation>Não foi possível iniciar a criptografia de senhas.</translation>
    </message>
    <message>
        <source>Cannot create the key file &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o arquivo de chave &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write the key file &quot;%1&quot;.</source>
        <translation>Não é possível gravar o arquivo de chave &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the key file &quot;%1&quot;.</source>
        <translation>Não é possível ler o arquivo de chave &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>Erro 4: não foi possível abrir os dados do proxy.</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>Erro 2: não foi possível salvar os dados do proxy.</translation>
    </message>
    <message>
        <source>The server&apos;s folder listing could not be read.</source>
        <translation>Não foi possível ler a listagem da pasta do servidor.</translation>
    </message>
    <message>
        <source>Files go into a bucket: %1</source>
        <translation>Os arquivos vão dentro de um bucket: %1</translation>
    </message>
    <message>
        <source>Files lie in a bucket: %1</source>
        <translation>Os arquivos ficam dentro de um bucket: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Erro 1: não foi possível salvar os perfis de servidor.</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed (%2 %3). It may be an attacker; the connection was refused. If the server really got a new key, remove its line from %4.</source>
        <translation>AVISO: a chave do host de %1 mudou (%2 %3). Pode ser um atacante; a conexão foi recusada. Se o servidor realmente recebeu uma chave nova, remova a linha dele de %4.</translation>
    </message>
    <message>
        <source>The server refused to rename the uploaded file to %1. %2</source>
        <translation>O servidor se recusou a renomear o arquivo enviado para %1. %2</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor.</translation>
    </message>
    <message>
        <source>Too many events, kept the first %L1</source>
        <translation>Eventos demais; os primeiros %L1 foram mantidos</translation>
    </message>
    <message>
        <source>outside the import window</source>
        <translation>fora do período de importação</translation>
    </message>
    <message>
        <source>no valid start date</source>
        <translation>sem data de início válida</translation>
    </message>
    <message>
        <source>start year out of range</source>
        <translation>ano de início fora do intervalo</translation>
    </message>
    <message>
        <source>invalid repeat rule</source>
        <translation>regra de repetição inválida</translation>
    </message>
    <message>
        <source>Events added: %1</source>
        <translation>Eventos adicionados: %1</translation>
    </message>
    <message>
        <source>Repeats kept: %1</source>
        <translation>Repetições mantidas: %1</translation>
    </message>
    <message>
        <source>Occurrences expanded: %1</source>
        <translation>Ocorrências expandidas: %1</translation>
    </message>
    <message>
        <source>Skipped as duplicates: %1</source>
        <translation>Ignorados por duplicados: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1</source>
        <translation>Ignorados por não suportados: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1 (%2)</source>
        <translation>Ignorados por não suportados: %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped as cancelled: %1</source>
        <translation>Ignorados por cancelados: %1</translation>
    </message>
    <message>
        <source>Skipped to-dos: %1</source>
        <translation>Tarefas ignoradas: %1</translation>
    </message>
    <message>
        <source>Times shown in: %1</source>
        <translation>Horários mostrados em: %1</translation>
    </message>
    <message>
        <source>%1 (the feed&apos;s zone)</source>
        <translation>%1 (fuso do feed)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s zone)</source>
        <translation>%1 (fuso deste computador)</translation>
    </message>
    <message>
        <source>The server could not copy %1.</source>
        <translation>O servidor não conseguiu copiar %1.</translation>
    </message>
    <message>
        <source>The connection dropped; trying once more.</source>
        <translation>A conexão caiu; tentando mais uma vez.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2); every file on the server was left as it was.</source>
        <translation>O envio não foi concluído: não foi possível colocar %1 no lugar (%2); todos os arquivos no servidor ficaram como estavam.</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2), and %3 could not be put back (%4); the next upload puts the files right.</source>
        <translation>O envio não foi concluído: não foi possível colocar %1 no lugar (%2), e não foi possível restaurar %3 (%4); o próximo envio corrige os arquivos.</translation>
    </message>
    <message>
        <source>The upload did not complete; every file on the server was left as it was.</source>
        <translation>O envio não foi concluído; todos os arquivos no servidor ficaram como estavam.</translation>
    </message>
    <message>
        <source>The server refused to copy %1 to %2. %3</source>
        <translation>O servidor recusou copiar %1 para %2. %3</translation>
    </message>
    <message>
        <source>The server refused to rename %1 to %2. %3</source>
        <translation>O servidor recusou renomear %1 para %2. %3</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Done with errors: %1 of %2 files failed.</source>
        <translation>Concluído com erros: %1 de %2 arquivos falharam.</translation>
    </message>
    <message>
        <source>Cannot write a temporary file.</source>
        <translation>Não é possível gravar um arquivo temporário.</translation>
    </message>
    <message>
        <source>Could not put back %1: %2</source>
        <translation>Não foi possível restaurar %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Não foi possível remover %1: %2</translation>
    </message>
    <message>
        <source>A folder on the server has the name %1; it was left as it is.</source>
        <translation>Uma pasta no servidor tem o nome %1; ela foi deixada como está.</translation>
    </message>
    <message>
        <source>The list of sent files could not be written (%1); the next upload sends every file again.</source>
        <translation>Não foi possível gravar a lista de arquivos enviados (%1); o próximo envio mandará todos os arquivos de novo.</translation>
    </message>
    <message>
        <source>Nothing is encrypted: the password and the files travel in clear.</source>
        <translation>Nada é criptografado: a senha e os arquivos trafegam sem criptografia.</translation>
    </message>
    <message>
        <source>The login and the files are encrypted (SSH).</source>
        <translation>O login e os arquivos são criptografados (SSH).</translation>
    </message>
    <message>
        <source>Only the login and the commands are encrypted: the files travel in clear, where they can be read and changed on the way.</source>
        <translation>Só o login e os comandos são criptografados: os arquivos trafegam sem criptografia e podem ser lidos e alterados no caminho.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted.</source>
        <translation>O login, os comandos e os arquivos são criptografados.</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted (from the first byte, port 990).</source>
        <translation>O login, os comandos e os arquivos são criptografados (desde o primeiro byte, porta 990).</translation>
    </message>
    <message>
        <source>With an https:// address the login and the files are encrypted; with http:// they travel in clear.</source>
        <translation>Com um endereço https:// o login e os arquivos são criptografados; com http:// eles trafegam sem criptografia.</translation>
    </message>
    <message>
        <source>Every request is signed, so the secret key never travels; with an https:// endpoint the files are encrypted too.</source>
        <translation>Cada requisição é assinada, então a chave secreta nunca trafega; com um endpoint https:// os arquivos também são criptografados.</translation>
    </message>
    <message>
        <source>The host name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>O nome do host contém uma quebra de linha ou um caractere NUL; nada foi enviado ao servidor.</translation>
    </message>
    <message>
        <source>The user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>O nome de usuário contém uma quebra de linha ou um caractere NUL; nada foi enviado ao servidor.</translation>
    </message>
    <message>
        <source>The password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>A senha contém uma quebra de linha ou um caractere NUL; nada foi enviado ao servidor.</translation>
    </message>
    <message>
        <source>The remote folder holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>A pasta remota contém uma quebra de linha ou um caractere NUL; nada foi enviado ao servidor.</translation>
    </message>
    <message>
        <source>The proxy host holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>O host do proxy contém uma quebra de linha ou um caractere NUL; nada foi enviado ao servidor.</translation>
    </message>
    <message>
        <source>The proxy user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>O nome de usuário do proxy contém uma quebra de linha ou um caractere NUL; nada foi enviado ao servidor.</translation>
    </message>
    <message>
        <source>The proxy password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>A senha do proxy contém uma quebra de linha ou um caractere NUL; nada foi enviado ao servidor.</translation>
    </message>
    <message>
        <source>The host name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>O nome do host do site &quot;%1&quot; contém uma quebra de linha ou um caractere NUL. O servidor leria o resto como comandos próprios, por isso é recusado: remova o caractere.</translation>
    </message>
    <message>
        <source>The user name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>O nome de usuário do site &quot;%1&quot; contém uma quebra de linha ou um caractere NUL. O servidor leria o resto como comandos próprios, por isso é recusado: remova o caractere.</translation>
    </message>
    <message>
        <source>The password of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>A senha do site &quot;%1&quot; contém uma quebra de linha ou um caractere NUL. O servidor leria o resto como comandos próprios, por isso é recusada: remova o caractere.</translation>
    </message>
    <message>
        <source>The remote folder of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>A pasta remota do site &quot;%1&quot; contém uma quebra de linha ou um caractere NUL. O servidor leria o resto como comandos próprios, por isso é recusada: remova o caractere.</translation>
    </message>
</context>
<context>
    <name>datelark::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Copyright © Quillmoor Software.
All rights reserved.</source>
        <translation>Copyright © Quillmoor Software.
Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourDialogButton</name>
    <message>
        <source>No Color</source>
        <translation>Sem cor</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Mais cores...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourMenuButton</name>
    <message>
        <source>Custom colours</source>
        <translation>Cores personalizadas</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Mais cores...</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Cor da borda</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Here you can change the color settings for the different types of days in your calendar.</source>
        <translation>Aqui você pode alterar as cores dos diferentes tipos de dias do seu calendário.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Sets the colors of every kind of day, the fonts and the border</source>
        <translation>Define as cores de cada tipo de dia, as fontes e a borda</translation>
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
        <translation>Fundo do calendário</translation>
    </message>
    <message>
        <source>Calendar Background Color:</source>
        <translation>Cor de fundo do calendário:</translation>
    </message>
    <message>
        <source>Month and Day Names:</source>
        <translation>Nomes dos meses e dias:</translation>
    </message>
    <message>
        <source>Show Viewer</source>
        <translation>Mostrar visualizador</translation>
    </message>
    <message>
        <source>Mouse Over Drop Down</source>
        <translation>Lista suspensa ao passar o mouse</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Cor da fonte:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Background and Font Settings</source>
        <translation>Configurações de fundo e fontes</translation>
    </message>
    <message>
        <source>Here are the settings for the background of your calendar.</source>
        <translation>Aqui estão as configurações do fundo do seu calendário.</translation>
    </message>
    <message>
        <source>Background and Fonts</source>
        <translation>Fundo e fontes</translation>
    </message>
    <message>
        <source>Mouse Over Border Color</source>
        <translation>Cor da borda ao passar o mouse</translation>
    </message>
    <message>
        <source>Mouse Over Color:</source>
        <translation>Cor ao passar o mouse:</translation>
    </message>
    <message>
        <source>Current Day Color</source>
        <translation>Cor do dia atual</translation>
    </message>
    <message>
        <source>Current Day Color:</source>
        <translation>Cor do dia atual:</translation>
    </message>
    <message>
        <source>Default Day Settings</source>
        <translation>Configurações dos dias comuns</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have no scheduled events.</source>
        <translation>Estas são as cores usadas nos dias sem eventos agendados.</translation>
    </message>
    <message>
        <source>Default Days</source>
        <translation>Dias comuns</translation>
    </message>
    <message>
        <source>Selected Day Settings</source>
        <translation>Configurações do dia selecionado</translation>
    </message>
    <message>
        <source>These are the colors that will be used for the selected day.</source>
        <translation>Estas são as cores usadas no dia selecionado.</translation>
    </message>
    <message>
        <source>Selected Days</source>
        <translation>Dias selecionados</translation>
    </message>
    <message>
        <source>Event Settings</source>
        <translation>Configurações de eventos</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have scheduled events.</source>
        <translation>Estas são as cores usadas nos dias com eventos agendados.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Holiday Settings</source>
        <translation>Configurações de feriados</translation>
    </message>
    <message>
        <source>These are the colors that will be used for holidays.</source>
        <translation>Estas são as cores usadas nos feriados.</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feriados</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>Cor do degradê:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Cor da borda:</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>Aplicar tema</translation>
    </message>
    <message>
        <source>Change Colors</source>
        <translation>Alterar cores</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>datelark::ui::DocumentRecovery</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>HH:mm &apos;on&apos; M/d/yyyy</source>
        <translation>HH:mm &apos;de&apos; d/M/yyyy</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1 from %2?</source>
        <translation>Restaurar as alterações não salvas em %1 de %2?</translation>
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
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventDialog</name>
    <message>
        <source>Calendar Event</source>
        <translation>Evento do calendário</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Add an image to your event</source>
        <translation>Adicionar uma imagem ao seu evento</translation>
    </message>
    <message>
        <source>Repeat this Event:</source>
        <translation>Repetir este evento:</translation>
    </message>
    <message>
        <source>Event Length:</source>
        <translation>Duração do evento:</translation>
    </message>
    <message>
        <source>Event Description:</source>
        <translation>Descrição do evento:</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Adicionar evento</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 end after %2, the last day a calendar can hold.</source>
        <translation>
            <numerusform>%n dia a partir de %1 termina depois de %2, o último dia que um calendário pode conter.</numerusform>
            <numerusform>%n dias a partir de %1 terminam depois de %2, o último dia que um calendário pode conter.</numerusform>
        </translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>Adicionar &amp;link</translation>
    </message>
    <message>
        <source>Add &amp;Image</source>
        <translation>Adicionar &amp;imagem</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Repeat</source>
        <translation>&amp;Não repetir</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Diário</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Semanal</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensal</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Anual</translation>
    </message>
    <message>
        <source>This Event Lasts &amp;Several Days:</source>
        <translation>Este evento dura &amp;vários dias:</translation>
    </message>
    <message>
        <source>This Event is a &amp;Holiday</source>
        <translation>Este evento é um &amp;feriado</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>Di&amp;as:</translation>
    </message>
    <message>
        <source>Calendar Event – %1 to %2</source>
        <translation>Evento do calendário – de %1 a %2</translation>
    </message>
    <message>
        <source>Calendar Event – %1</source>
        <translation>Evento do calendário – %1</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventsPage</name>
    <message>
        <source>No Event - Click the + Add Event Button Below</source>
        <translation>Nenhum evento - clique no botão &quot;Adicionar evento&quot; abaixo</translation>
    </message>
    <message>
        <source>Selected Date:</source>
        <translation>Data selecionada:</translation>
    </message>
    <message>
        <source>Click On A Date To Create An Event.</source>
        <translation>Clique em uma data para criar um evento.</translation>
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
        <translation>Repetição</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Excluir evento</translation>
    </message>
    <message>
        <source>Add or Remove Holidays from your Calendar</source>
        <translation>Adicionar ou remover feriados do seu calendário</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event?</source>
        <translation>Tem certeza de que deseja excluir o evento selecionado?</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Mover evento</translation>
    </message>
    <message>
        <source>&amp;Add Event</source>
        <translation>&amp;Adicionar evento</translation>
    </message>
    <message>
        <source>Ed&amp;it Event</source>
        <translation>E&amp;ditar evento</translation>
    </message>
    <message>
        <source>&amp;Delete Event</source>
        <translation>E&amp;xcluir evento</translation>
    </message>
    <message>
        <source>Add Ho&amp;lidays</source>
        <translation>Adicionar &amp;feriados</translation>
    </message>
    <message>
        <source>Move Up (Alt+Up)</source>
        <translation>Mover para cima (Alt+Cima)</translation>
    </message>
    <message>
        <source>Move Down (Alt+Down)</source>
        <translation>Mover para baixo (Alt+Baixo)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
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
        <translation>Arquivos para enviar</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>Arquivos necessários</translation>
    </message>
    <message>
        <source>For your calendar to work properly on your website, upload all of these files now.</source>
        <translation>Para que seu calendário funcione corretamente no seu site, envie todos estes arquivos agora.</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Estes arquivos estão em:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your calendar to appear.</source>
        <translation>Copie e cole este código em cada página em que o calendário deve aparecer.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Enviar agora</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
</context>
<context>
    <name>datelark::ui::HolidaysDialog</name>
    <message>
        <source>Holidays</source>
        <translation>Feriados</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Add Holidays</source>
        <translation>Adicionar feriados</translation>
    </message>
    <message>
        <source>Some holidays of &quot;%1&quot; have been changed in this calendar. Remove them as well?</source>
        <translation>Alguns feriados de &quot;%1&quot; foram alterados neste calendário. Removê-los também?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Manter</translation>
    </message>
    <message>
        <source>Remove Holidays</source>
        <translation>Remover feriados</translation>
    </message>
    <message>
        <source>These holidays have been added to your calendar. To remove them uncheck the box.</source>
        <translation>Estes feriados foram adicionados ao seu calendário. Para removê-los, desmarque a caixa.</translation>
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
        <translation>Adicionar os eventos de um arquivo iCalendar (.ics)</translation>
    </message>
    <message>
        <source>E&amp;xport iCalendar…</source>
        <translation>E&amp;xportar iCalendar…</translation>
    </message>
    <message>
        <source>Write the events as an iCalendar (.ics) file</source>
        <translation>Gravar os eventos em um arquivo iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Also publish an iCalendar feed</source>
        <translation>Publicar também um feed iCalendar</translation>
    </message>
    <message>
        <source>Save and upload NAME.ics beside the page</source>
        <translation>Salvar e enviar NOME.ics ao lado da página</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>Importar iCalendar</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics *.ical *.ifb);;All Files (*)</source>
        <translation>Arquivos iCalendar (*.ics *.ical *.ifb);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>Exportar iCalendar</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)</source>
        <translation>Arquivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Não é possível salvar a configuração em &quot;%1&quot;.</translation>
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
        <translation>Eventos de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Repeats unrolled from:</source>
        <translation>Repetições expandidas de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>até:</translation>
    </message>
    <message>
        <source>Times shown in:</source>
        <translation>Horários mostrados em:</translation>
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
        <translation>Inserir imagem</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>Opções da imagem</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</source>
        <translation>Imagens (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertLinkDialog</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Padrão da página (nenhum)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Mesmo quadro (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Página inteira (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Nova janela do navegador (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Quadro pai (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Inserir link</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Texto do link</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Opções do link</translation>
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
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Quillmoor Datelark Files (*.xml)</source>
        <translation>Arquivos do Quillmoor Datelark (*.xml)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Abrir um arquivo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>Preview Flash</source>
        <translation>Mostrar visualização</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Upload to your Website</source>
        <translation>Enviar para o seu site</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help (PDF)</source>
        <translation>Ajuda (PDF)</translation>
    </message>
    <message>
        <source>Show Help File</source>
        <translation>Mostrar arquivo de ajuda</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda on-line</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>Adicionar &amp;evento</translation>
    </message>
    <message>
        <source>Add an event to your Calendar</source>
        <translation>Adicionar um evento ao seu calendário</translation>
    </message>
    <message>
        <source>Color Settin&amp;gs</source>
        <translation>Configurações de co&amp;res</translation>
    </message>
    <message>
        <source>Change Calendar Colors</source>
        <translation>Alterar as cores do calendário</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Mostrar dicas ao iniciar</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>Não é possível salvar a configuração em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The new language is used the next time you start Quillmoor Datelark.</source>
        <translation>O novo idioma será usado na próxima vez que você iniciar o Quillmoor Datelark.</translation>
    </message>
    <message>
        <source>Save changes to your file?</source>
        <translation>Salvar as alterações no seu arquivo?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Cannot find the file %1.</source>
        <translation>Não foi possível encontrar o arquivo %1.</translation>
    </message>
    <message>
        <source>You must save your file before uploading!</source>
        <translation>Você precisa salvar o arquivo antes de enviá-lo!</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Show the manual in your web browser</source>
        <translation>Mostrar o manual no navegador</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation>Salvar com outro nome</translation>
    </message>
    <message>
        <source>&amp;Files to Upload…</source>
        <translation>&amp;Arquivos para enviar…</translation>
    </message>
    <message>
        <source>The files to upload and the HTML code for your page</source>
        <translation>Os arquivos para enviar e o código HTML da sua página</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewBrowser</name>
    <message>
        <source>Save Download</source>
        <translation>Salvar download</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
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
        <translation>Nome do host do proxy:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Usuário do proxy:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Senha do proxy:</translation>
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
        <translation>O arquivo %1 não existe mais. Ele foi removido da lista de arquivos recentes.</translation>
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
        <translation>Acima</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Pasta pai</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Diretório do servidor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Caminho remoto:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Enviar arquivos para cá</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Conectando a %1</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Senha de %1 em %2:</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Erro ao conectar</translation>
    </message>
    <message>
        <source>No password given; not connected.</source>
        <translation>Nenhuma senha informada; não conectado.</translation>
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
        <translation>Enviando %1...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Não foi possível verificar o certificado de %1: %2</translation>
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
        <translation>Não foi possível verificar o certificado do servidor:
%1

Host: %2:%3
Titular: %4
Emissor: %5
Validade: %6
Impressão digital SHA-256:
%7

Conecte-se somente se souber que este certificado é mesmo do servidor. Você confia nele e deseja conectar?</translation>
    </message>
    <message>
        <source>Certificate trusted by the user.</source>
        <translation>Certificado aceito pelo usuário.</translation>
    </message>
    <message>
        <source>Certificate refused.</source>
        <translation>Certificado recusado.</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet (%2 %3).</source>
        <translation>A chave do host de %1 ainda não é conhecida (%2 %3).</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not known yet.

Host: %1:%2
Key type: %3
SHA-256 fingerprint:
%4

Compare the fingerprint with the one your host gives you. Do you accept this key and want to connect?</source>
        <translation>A chave do host do servidor ainda não é conhecida.

Host: %1:%2
Tipo de chave: %3
Impressão digital SHA-256:
%4

Compare a impressão digital com a informada pela sua hospedagem. Você aceita esta chave e deseja conectar?</translation>
    </message>
    <message>
        <source>Host key accepted by the user.</source>
        <translation>Chave do host aceita pelo usuário.</translation>
    </message>
    <message>
        <source>Host key refused.</source>
        <translation>Chave do host recusada.</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (%2 %3); connection refused.</source>
        <translation>A chave do host de %1 mudou (%2 %3); conexão recusada.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key has changed!

Host: %1:%2
Key type: %3
SHA-256 fingerprint now:
%4

Someone may be pretending to be your server, so the connection was refused. If your host has really changed its key, remove the line of %1 from %5 and connect again.</source>
        <translation>ATENÇÃO: a chave do host do servidor mudou!

Host: %1:%2
Tipo de chave: %3
Impressão digital SHA-256 atual:
%4

Alguém pode estar se passando pelo seu servidor, por isso a conexão foi recusada. Se a sua hospedagem realmente mudou a chave, remova a linha de %1 de %5 e conecte-se novamente.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.<byte value="xd"/>
Please check your server settings and try again.</source>
        <translation>Erro de login: o usuário e/ou a senha informados estão incorretos.<byte value="xd"/>
Verifique as configurações do servidor e tente novamente.</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Site não encontrado. Verifique se você está conectado à internet e se o nome do host está escrito corretamente.</translation>
    </message>
    <message>
        <source>Secret key for %1 on %2:</source>
        <translation>Chave secreta de %1 em %2:</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n file(s), %1 unchanged</source>
        <comment>upload summary</comment>
        <translation>
            <numerusform>%n arquivo enviado, %1 inalterados</numerusform>
            <numerusform>%n arquivos enviados, %1 inalterados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>datelark::ui::ServerProfileWizard</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Assistente de perfil de servidor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Nome do perfil de servidor</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Que nome você quer dar a este perfil de servidor?</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Nome do perfil: (exemplo: Meu site)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Avançar &gt;&gt;</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Usuário e senha</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Qual usuário e senha você usa para se conectar a este servidor?</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anônimo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Salvar senha</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Voltar</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Qual é o nome do host padrão deste servidor?</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.mysite.com)</source>
        <translation>Nome do host: (exemplo: ftp.meusite.com.br)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Pasta padrão no host: (opcional)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Você usa um servidor proxy ou SOCKS para acessar a internet?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>Não, nem sei o que é isso.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Sim, uso um servidor proxy ou SOCKS.</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Parabéns, você concluiu a configuração do servidor.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Assistente de perfil de servidor (etapa %1 de 5)</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Já existe um site com esse nome, escolha outro.</translation>
    </message>
    <message>
        <source>Kind of server:</source>
        <translation>Tipo de servidor:</translation>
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
        <translation>Armazenamento compatível com S3</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Região:</translation>
    </message>
    <message>
        <source>Bucket:</source>
        <translation>Bucket:</translation>
    </message>
    <message>
        <source>Key prefix:</source>
        <translation>Prefixo da chave:</translation>
    </message>
    <message>
        <source>Access key ID:</source>
        <translation>ID da chave de acesso:</translation>
    </message>
    <message>
        <source>Secret key:</source>
        <translation>Chave secreta:</translation>
    </message>
    <message>
        <source>Endpoint: (example: https://s3.eu-central-1.amazonaws.com)</source>
        <translation>Endpoint: (exemplo: https://s3.eu-central-1.amazonaws.com)</translation>
    </message>
    <message>
        <source>Address: (example: https://dav.mysite.com/site)</source>
        <translation>Endereço: (exemplo: https://dav.mysite.com/site)</translation>
    </message>
    <message>
        <source>&amp;Connection type:</source>
        <translation>Tipo de &amp;conexão:</translation>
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
        <translation>Esta imagem precisa ser convertida para funcionar no Quillmoor Datelark.<byte value="xd"/>
Escolha onde salvar a versão convertida.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Calendar Size:</source>
        <translation>Tamanho do calendário:</translation>
    </message>
    <message>
        <source>Calendar language:</source>
        <translation>Idioma do calendário:</translation>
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
        <translation>Formato de data:</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Week Starts On:</source>
        <translation>A semana começa em:</translation>
    </message>
    <message>
        <source>Show Event Titles in the Days</source>
        <translation>Mostrar títulos dos eventos nos dias</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>The Month&apos;s Events</source>
        <translation>Os eventos do mês</translation>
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
        <translation>Quantos próximos eventos a lista mostra antes do link para mais eventos</translation>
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
        <translation>Título do calendário:</translation>
    </message>
    <message>
        <source>Choose Colors</source>
        <translation>Escolher cores</translation>
    </message>
    <message>
        <source>Color Settings:</source>
        <translation>Configurações de cores:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Remover som</translation>
    </message>
    <message>
        <source>Mouse Click Sound:</source>
        <translation>Som do clique do mouse:</translation>
    </message>
    <message>
        <source>Remove Background Image</source>
        <translation>Remover imagem de fundo</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Imagem de fundo:</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Mostrar borda</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tracejada</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Cor da borda:</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Da esquerda para a direita</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Da direita para a esquerda</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>De cima para baixo</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>De baixo para cima</translation>
    </message>
    <message>
        <source>Event Transition:</source>
        <translation>Transição dos eventos:</translation>
    </message>
    <message>
        <source>Internet Explorer/WordPress</source>
        <translation>Internet Explorer/WordPress</translation>
    </message>
    <message>
        <source>Fix for Displaying Active Content:</source>
        <translation>Correção para exibir conteúdo ativo:</translation>
    </message>
    <message>
        <source>Day and Month Names</source>
        <translation>Nomes dos dias e meses</translation>
    </message>
    <message>
        <source>Click a Day or Month Name to Edit:</source>
        <translation>Clique no nome de um dia ou mês para editá-lo:</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Alterar tamanho</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Alterar idioma</translation>
    </message>
    <message>
        <source>Change Date Format</source>
        <translation>Alterar formato de data</translation>
    </message>
    <message>
        <source>Change Week Start</source>
        <translation>Alterar início da semana</translation>
    </message>
    <message>
        <source>Change Event Titles</source>
        <translation>Alterar títulos dos eventos</translation>
    </message>
    <message>
        <source>Change Event List</source>
        <translation>Alterar lista de eventos</translation>
    </message>
    <message>
        <source>Change Upcoming Events Shown</source>
        <translation>Alterar número de próximos eventos</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Alterar título</translation>
    </message>
    <message>
        <source>Mouse Click Sound</source>
        <translation>Som do clique do mouse</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>Arquivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Change Click Sound</source>
        <translation>Alterar som do clique</translation>
    </message>
    <message>
        <source>Remove Click Sound</source>
        <translation>Remover som do clique</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>All graphics (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</source>
        <translation>Todas as imagens (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</translation>
    </message>
    <message>
        <source>Save Converted Image</source>
        <translation>Salvar imagem convertida</translation>
    </message>
    <message>
        <source>JPEG Bitmap (JPG,JPEG) (*.jpg *.jpeg)</source>
        <translation>Imagem JPEG (JPG, JPEG) (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Change Background Image</source>
        <translation>Alterar imagem de fundo</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Alterar borda</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Alterar cor da borda</translation>
    </message>
    <message>
        <source>Change Transition</source>
        <translation>Alterar transição</translation>
    </message>
    <message>
        <source>Change Active Content Fix</source>
        <translation>Alterar correção de conteúdo ativo</translation>
    </message>
    <message>
        <source>A month name cannot be empty.</source>
        <translation>O nome de um mês não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Change Month Names</source>
        <translation>Alterar nomes dos meses</translation>
    </message>
    <message>
        <source>A day name cannot be empty.</source>
        <translation>O nome de um dia não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Change Day Names</source>
        <translation>Alterar nomes dos dias</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Play the click sound</source>
        <translation>Tocar o som do clique</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SitesDialog</name>
    <message>
        <source>My Sites</source>
        <translation>Meus sites</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anônimo</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Modo passivo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Salvar senha</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Manter conectado</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Tempo limite (s)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Tipo de conexão:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Pasta inicial no host</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Pasta local inicial</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Passwords are kept in the system keyring.</source>
        <translation>As senhas ficam guardadas no chaveiro do sistema.</translation>
    </message>
    <message>
        <source>Passwords are kept enciphered in your settings file.</source>
        <translation>As senhas ficam guardadas criptografadas no seu arquivo de configurações.</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Já existe um site com esse nome, escolha outro.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Tem certeza de que deseja excluir o perfil do site %1?</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Bucket</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefixo</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Access Key ID</source>
        <translation>ID da chave de acesso</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Chave secreta</translation>
    </message>
</context>
<context>
    <name>datelark::ui::TipsDialog</name>
    <message>
        <source>Quick Tips</source>
        <translation>Dicas rápidas</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Dica do dia</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Mostrar dicas ao iniciar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
