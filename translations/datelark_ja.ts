<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>datelark::CoreText</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name.</source>
        <translation>名前のないファイルには書き込めません。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>「%1」は正しい色の値ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>「%1」は正しい日付ではありません</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>フォルダー「%1」を作成できません。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is being written by another program.</source>
        <translation>設定ファイル「%1」は別のプログラムが書き込み中です。</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>ロックファイルを作成できません</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>画像「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2</source>
        <translation>画像を「%1」として保存できません: %2</translation>
    </message>
    <message>
        <source>Cannot write the file: its path is too long.</source>
        <translation>ファイルを書き込めません: パスが長すぎます。</translation>
    </message>
    <message>
        <source>Cannot write the calendar: the folder &quot;%1&quot; does not exist.</source>
        <translation>カレンダーを書き込めません: フォルダー「%1」がありません。</translation>
    </message>
    <message>
        <source>Cannot find the picture %1.</source>
        <translation>画像 %1 が見つかりません。</translation>
    </message>
    <message>
        <source>%1 is not a picture.</source>
        <translation>%1 は画像ではありません。</translation>
    </message>
    <message>
        <source>The mouse click sound &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>クリック音「%1」がフォルダー「%2」にありません。</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>背景画像「%1」がフォルダー「%2」にありません。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not in the folder &quot;%2&quot;.</source>
        <translation>画像「%1」がフォルダー「%2」にありません。</translation>
    </message>
    <message>
        <source>You must save your flash to see the HTML!</source>
        <translation>HTML を表示するには、カレンダーを保存してください。</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program (%2, process %3); try again when it has finished.</source>
        <translation>カレンダー「%1」は別のプログラムが変更中です (%2、プロセス %3)。終了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; is being changed by another program; try again when it has finished.</source>
        <translation>カレンダー「%1」は別のプログラムが変更中です。終了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>ロックファイル「%1」を作成できません</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>Left out the event of %1 (&quot;%2&quot;): a calendar holds no date after %3.</source>
        <translation>%1 の予定 (「%2」) を省きました: カレンダーには %3 より後の日付を入れられません。</translation>
    </message>
    <message>
        <source>This file cannot be opened in Quillmoor Datelark!</source>
        <translation>このファイルは Quillmoor Datelark で開けません。</translation>
    </message>
    <message>
        <source>The file is not a valid XML file: %1 (at byte %2).</source>
        <translation>このファイルは正しい XML ファイルではありません: %1 (%2 バイト目)。</translation>
    </message>
    <message>
        <source>The event of %1 ends after %2, the last day a calendar can hold.</source>
        <translation>%1 の予定は、カレンダーに入れられる最後の日である %2 より後に終わります。</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; cannot be read. %2</source>
        <translation>祝日リスト「%1」を読み込めません。%2</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; is not a valid XML file: %2 (at byte %3).</source>
        <translation>祝日リスト「%1」は正しい XML ファイルではありません: %2 (%3 バイト目)。</translation>
    </message>
    <message>
        <source>The holiday list &quot;%1&quot; has no &quot;holidays&quot; element.</source>
        <translation>祝日リスト「%1」に「holidays」要素がありません。</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has no date.</source>
        <translation>「%2」の祝日 %1 に日付がありません。</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; has the date &quot;%3&quot;, which is not a month/day date.</source>
        <translation>「%2」の祝日 %1 の日付「%3」は 月/日 の形式ではありません。</translation>
    </message>
    <message>
        <source>Holiday %1 of &quot;%2&quot; must hold exactly one text.</source>
        <translation>「%2」の祝日 %1 にはテキストがちょうど 1 つ必要です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an iCalendar file: %2. Nothing was imported.</source>
        <translation>「%1」は iCalendar ファイルではありません: %2。何もインポートしていません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to import: %2. Nothing was imported.</source>
        <translation>「%1」は大きすぎてインポートできません: %2。何もインポートしていません。</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>%L1 MB を超えています</translation>
    </message>
    <message>
        <source>line %L1 is not valid UTF-8 text</source>
        <translation>%L1 行目が正しい UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>it has more than %L1 lines</source>
        <translation>%L1 行を超えています</translation>
    </message>
    <message>
        <source>it holds null characters</source>
        <translation>NULL 文字が含まれています</translation>
    </message>
    <message>
        <source>it does not begin with BEGIN:VCALENDAR</source>
        <translation>BEGIN:VCALENDAR で始まっていません</translation>
    </message>
    <message>
        <source>it ends before END:VCALENDAR (is it cut short?)</source>
        <translation>END:VCALENDAR の前で終わっています (途中で切れていませんか?)</translation>
    </message>
    <message>
        <source>Cannot read the iCalendar file: its name is empty.</source>
        <translation>iCalendar ファイルを読み込めません: 名前が空です。</translation>
    </message>
    <message>
        <source>libical cannot read it</source>
        <translation>libical で読み込めません</translation>
    </message>
    <message>
        <source>it holds no VCALENDAR</source>
        <translation>VCALENDAR が含まれていません</translation>
    </message>
    <message>
        <source>Element does not contain a single text node (%1)</source>
        <translation>要素にテキストノードがちょうど 1 つ含まれていません (%1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: byte %1 (line %2) holds 0x%3, which is not part of a UTF-8 character. Save it as UTF-8, or name its encoding in its first line (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;).</source>
        <translation>このファイルは UTF-8 テキストではありません: %1 バイト目 (%2 行目) の 0x%3 は UTF-8 の文字の一部ではありません。UTF-8 で保存するか、1 行目でエンコーディングを指定してください (&lt;?xml version=&quot;1.0&quot; encoding=&quot;windows-1252&quot;?&gt;)。</translation>
    </message>
    <message>
        <source>The file is not %1 text: some of its bytes are no characters in that encoding.</source>
        <translation>このファイルは %1 テキストではありません: そのエンコーディングの文字にならないバイトがあります。</translation>
    </message>
    <message>
        <source>The file is written in the encoding &quot;%1&quot;, which Quillmoor Datelark cannot read.</source>
        <translation>このファイルは、Quillmoor Datelark が読み込めないエンコーディング「%1」で書かれています。</translation>
    </message>
    <message>
        <source>The file names the encoding &quot;%1&quot; but is not written in it.</source>
        <translation>このファイルはエンコーディング「%1」を指定していますが、そのエンコーディングで書かれていません。</translation>
    </message>
    <message>
        <source>Could not allocate memory</source>
        <translation>メモリを確保できませんでした</translation>
    </message>
    <message>
        <source>Internal error occurred</source>
        <translation>内部エラーが発生しました</translation>
    </message>
    <message>
        <source>Could not determine tag type</source>
        <translation>タグの種類を判別できませんでした</translation>
    </message>
    <message>
        <source>Error parsing document declaration/processing instruction</source>
        <translation>文書宣言または処理命令の解析エラー</translation>
    </message>
    <message>
        <source>Error parsing comment</source>
        <translation>コメントの解析エラー</translation>
    </message>
    <message>
        <source>Error parsing CDATA section</source>
        <translation>CDATA セクションの解析エラー</translation>
    </message>
    <message>
        <source>Error parsing document type declaration</source>
        <translation>文書型宣言の解析エラー</translation>
    </message>
    <message>
        <source>Error parsing PCDATA section</source>
        <translation>テキスト (PCDATA) の解析エラー</translation>
    </message>
    <message>
        <source>Error parsing start element tag</source>
        <translation>開始タグの解析エラー</translation>
    </message>
    <message>
        <source>Error parsing element attribute</source>
        <translation>要素の属性の解析エラー</translation>
    </message>
    <message>
        <source>Error parsing end element tag</source>
        <translation>終了タグの解析エラー</translation>
    </message>
    <message>
        <source>Start-end tags mismatch</source>
        <translation>開始タグと終了タグが一致しません</translation>
    </message>
    <message>
        <source>No document element found</source>
        <translation>文書要素が見つかりません</translation>
    </message>
    <message>
        <source>The server has no room for the file (it answered &quot;%1&quot;).</source>
        <translation>サーバーにファイルを置く空き容量がありません (応答:「%1」)。</translation>
    </message>
    <message>
        <source>The server aborted the transfer (it answered &quot;%1&quot;).</source>
        <translation>サーバーが転送を中止しました (応答:「%1」)。</translation>
    </message>
    <message>
        <source>The proxy server %1 (%2) did not answer. Check Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>プロキシサーバー %1 (%2) が応答しませんでした。「プロキシの設定」を確認するか、プロキシのホスト名を空にして直接接続してください。</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>サーバーが %1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The server answered &quot;%1&quot;.</source>
        <translation>サーバーの応答:「%1」。</translation>
    </message>
    <message>
        <source>Cannot write the local file &quot;%1&quot;: %2</source>
        <translation>ローカルファイル「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>The FTP library could not be started.</source>
        <translation>FTP ライブラリを開始できませんでした。</translation>
    </message>
    <message>
        <source>The server at %1 port %2 speaks FTP, not SFTP (it answered &quot;%3&quot;). Choose an FTP connection type for this site, or the server&apos;s SFTP port.</source>
        <translation>サーバー %1 のポート %2 は SFTP ではなく FTP で応答しました (応答:「%3」)。このサイトには FTP の接続の種類を選ぶか、サーバーの SFTP ポートを指定してください。</translation>
    </message>
    <message>
        <source>the server answered &quot;%1&quot;</source>
        <translation>サーバーの応答:「%1」</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2); &quot;%3&quot; is open instead.</source>
        <translation>フォルダー「%1」を開けませんでした (%2)。代わりに「%3」を開いています。</translation>
    </message>
    <message>
        <source>Could not list the folder: %1</source>
        <translation>フォルダーの一覧を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Cannot read the local file &quot;%1&quot;.</source>
        <translation>ローカルファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>The connection dropped; sending %1 once more.</source>
        <translation>接続が切れました。%1 をもう一度送信します。</translation>
    </message>
    <message>
        <source>The server refused to put the uploaded file in place as %1%2; the file on the server was left as it was.</source>
        <translation>サーバーはアップロードしたファイルを %1 として置くことを拒否しました%2。サーバー上のファイルは元のままです。</translation>
    </message>
    <message>
        <source> (it answered &quot;%1&quot;)</source>
        <translation> (応答:「%1」)</translation>
    </message>
    <message>
        <source>The transfer library could not be started.</source>
        <translation>転送ライブラリを開始できませんでした。</translation>
    </message>
    <message>
        <source>Could not open the folder %1: %2</source>
        <translation>フォルダー %1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>The server has no room left for the file (%1).</source>
        <translation>サーバーにファイルを置く空き容量が残っていません (%1)。</translation>
    </message>
    <message>
        <source>The proxy type &quot;%1&quot; is not known.</source>
        <translation>プロキシの種類「%1」は不明です。</translation>
    </message>
    <message>
        <source>The proxy type &quot;Relay&quot; is not supported. Choose another type in Proxy Setup, or clear the proxy host name to connect directly.</source>
        <translation>プロキシの種類「Relay」には対応していません。「プロキシの設定」で別の種類を選ぶか、プロキシのホスト名を空にして直接接続してください。</translation>
    </message>
    <message>
        <source>Host not found.</source>
        <translation>ホストが見つかりません。</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>サーバーがユーザー名またはパスワードを拒否しました。</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>接続されていません。</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified and was not trusted.</source>
        <translation>サーバーの証明書を検証できず、信頼されませんでした。</translation>
    </message>
    <message>
        <source>The server&apos;s host key is unknown and was not accepted.</source>
        <translation>サーバーのホスト鍵が不明なため、受け入れませんでした。</translation>
    </message>
    <message>
        <source>The server&apos;s host key has changed; the connection was refused.</source>
        <translation>サーバーのホスト鍵が変わったため、接続を拒否しました。</translation>
    </message>
    <message>
        <source>This proxy type is not supported.</source>
        <translation>この種類のプロキシには対応していません。</translation>
    </message>
    <message>
        <source>The proxy server could not be used.</source>
        <translation>プロキシサーバーを使用できませんでした。</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>ローカルファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The remote file or folder does not exist.</source>
        <translation>リモートのファイルまたはフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>転送に失敗しました。</translation>
    </message>
    <message>
        <source>The server reported an error.</source>
        <translation>サーバーがエラーを報告しました。</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>サーバーとの接続が切れました。</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>Invalid name or path.</source>
        <translation>名前またはパスが正しくありません。</translation>
    </message>
    <message>
        <source>The server has no room for the file.</source>
        <translation>サーバーにファイルを置く空き容量がありません。</translation>
    </message>
    <message>
        <source>The server aborted the transfer.</source>
        <translation>サーバーが転送を中止しました。</translation>
    </message>
    <message>
        <source>The server speaks another protocol than the one chosen.</source>
        <translation>サーバーは選択したものとは別のプロトコルを使っています。</translation>
    </message>
    <message>
        <source>Error %1.</source>
        <translation>エラー %1。</translation>
    </message>
    <message>
        <source>The password cipher could not be started.</source>
        <translation>パスワードの暗号化を開始できませんでした。</translation>
    </message>
    <message>
        <source>Cannot create the key file &quot;%1&quot;: %2</source>
        <translation>鍵ファイル「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write the key file &quot;%1&quot;.</source>
        <translation>鍵ファイル「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>Cannot read the key file &quot;%1&quot;.</source>
        <translation>鍵ファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>エラー 4: プロキシのデータを開けませんでした。</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>エラー 2: プロキシのデータを保存できませんでした。</translation>
    </message>
    <message>
        <source>The server&apos;s folder listing could not be read.</source>
        <translation>サーバーのフォルダー一覧を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Files go into a bucket: %1</source>
        <translation>ファイルはバケットの中に置きます: %1</translation>
    </message>
    <message>
        <source>Files lie in a bucket: %1</source>
        <translation>ファイルはバケットの中にあります: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は正しい整数値ではありません</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>エラー 1: サーバーのプロファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed (%2 %3). It may be an attacker; the connection was refused. If the server really got a new key, remove its line from %4.</source>
        <translation>警告: %1 のホスト鍵が変わりました (%2 %3)。攻撃者の可能性があるため、接続を拒否しました。サーバーの鍵が本当に新しくなった場合は、%4 からその行を削除してください。</translation>
    </message>
    <message>
        <source>The server refused to rename the uploaded file to %1. %2</source>
        <translation>サーバーはアップロードしたファイルの名前を %1 に変えることを拒否しました。%2</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>サーバーの応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Too many events, kept the first %L1</source>
        <translation>予定が多すぎるため、最初の %L1 件を残しました</translation>
    </message>
    <message>
        <source>outside the import window</source>
        <translation>インポート期間外</translation>
    </message>
    <message>
        <source>no valid start date</source>
        <translation>正しい開始日がない</translation>
    </message>
    <message>
        <source>start year out of range</source>
        <translation>開始年が範囲外</translation>
    </message>
    <message>
        <source>invalid repeat rule</source>
        <translation>正しくない繰り返しの規則</translation>
    </message>
    <message>
        <source>Events added: %1</source>
        <translation>追加した予定: %1</translation>
    </message>
    <message>
        <source>Repeats kept: %1</source>
        <translation>残した繰り返し: %1</translation>
    </message>
    <message>
        <source>Occurrences expanded: %1</source>
        <translation>個別に展開した回: %1</translation>
    </message>
    <message>
        <source>Skipped as duplicates: %1</source>
        <translation>重複のため省略: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1</source>
        <translation>非対応のため省略: %1</translation>
    </message>
    <message>
        <source>Skipped as unsupported: %1 (%2)</source>
        <translation>非対応のため省略: %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped as cancelled: %1</source>
        <translation>中止のため省略: %1</translation>
    </message>
    <message>
        <source>Skipped to-dos: %1</source>
        <translation>省略した ToDo: %1</translation>
    </message>
    <message>
        <source>Times shown in: %1</source>
        <translation>時刻の表示: %1</translation>
    </message>
    <message>
        <source>%1 (the feed&apos;s zone)</source>
        <translation>%1 (フィードのタイムゾーン)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s zone)</source>
        <translation>%1 (このコンピューターのタイムゾーン)</translation>
    </message>
    <message>
        <source>The server could not copy %1.</source>
        <translation>サーバーは %1 をコピーできませんでした。</translation>
    </message>
    <message>
        <source>The connection dropped; trying once more.</source>
        <translation>接続が切れました。もう一度試みます。</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2); every file on the server was left as it was.</source>
        <translation>アップロードは完了しませんでした: %1 を所定の場所に置けませんでした (%2)。サーバー上のファイルはすべて元のままです。</translation>
    </message>
    <message>
        <source>The upload did not complete: %1 could not be put in place (%2), and %3 could not be put back (%4); the next upload puts the files right.</source>
        <translation>アップロードは完了しませんでした: %1 を所定の場所に置けず (%2)、%3 を元に戻せませんでした (%4)。次のアップロードでファイルは正しい状態に戻ります。</translation>
    </message>
    <message>
        <source>The upload did not complete; every file on the server was left as it was.</source>
        <translation>アップロードは完了しませんでした。サーバー上のファイルはすべて元のままです。</translation>
    </message>
    <message>
        <source>The server refused to copy %1 to %2. %3</source>
        <translation>サーバーは %1 を %2 にコピーすることを拒否しました。%3</translation>
    </message>
    <message>
        <source>The server refused to rename %1 to %2. %3</source>
        <translation>サーバーは %1 の名前を %2 に変更することを拒否しました。%3</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Done with errors: %1 of %2 files failed.</source>
        <translation>エラーがありました: %2 個のファイルのうち %1 個が失敗しました。</translation>
    </message>
    <message>
        <source>Cannot write a temporary file.</source>
        <translation>一時ファイルを書き込めません。</translation>
    </message>
    <message>
        <source>Could not put back %1: %2</source>
        <translation>%1 を元に戻せませんでした: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>%1 を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>A folder on the server has the name %1; it was left as it is.</source>
        <translation>サーバー上のフォルダーの名前が %1 です。そのままにしました。</translation>
    </message>
    <message>
        <source>The list of sent files could not be written (%1); the next upload sends every file again.</source>
        <translation>送信したファイルの一覧を書き込めませんでした (%1)。次のアップロードではすべてのファイルを送り直します。</translation>
    </message>
    <message>
        <source>Nothing is encrypted: the password and the files travel in clear.</source>
        <translation>何も暗号化されません。パスワードとファイルは平文で送られます。</translation>
    </message>
    <message>
        <source>The login and the files are encrypted (SSH).</source>
        <translation>ログインとファイルは暗号化されます (SSH)。</translation>
    </message>
    <message>
        <source>Only the login and the commands are encrypted: the files travel in clear, where they can be read and changed on the way.</source>
        <translation>暗号化されるのはログインとコマンドだけです。ファイルは平文で送られるため、途中で読まれたり書き換えられたりするおそれがあります。</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted.</source>
        <translation>ログイン、コマンド、ファイルのすべてが暗号化されます。</translation>
    </message>
    <message>
        <source>The login, the commands and the files are encrypted (from the first byte, port 990).</source>
        <translation>ログイン、コマンド、ファイルのすべてが暗号化されます (最初のバイトから、ポート 990)。</translation>
    </message>
    <message>
        <source>With an https:// address the login and the files are encrypted; with http:// they travel in clear.</source>
        <translation>https:// のアドレスではログインとファイルが暗号化されます。http:// では平文で送られます。</translation>
    </message>
    <message>
        <source>Every request is signed, so the secret key never travels; with an https:// endpoint the files are encrypted too.</source>
        <translation>すべての要求は署名されるため、シークレットキーが送られることはありません。https:// のエンドポイントではファイルも暗号化されます。</translation>
    </message>
    <message>
        <source>The host name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>ホスト名に改行または NUL 文字が含まれています。サーバーには何も送信していません。</translation>
    </message>
    <message>
        <source>The user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>ユーザー名に改行または NUL 文字が含まれています。サーバーには何も送信していません。</translation>
    </message>
    <message>
        <source>The password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>パスワードに改行または NUL 文字が含まれています。サーバーには何も送信していません。</translation>
    </message>
    <message>
        <source>The remote folder holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>サーバー上のフォルダーに改行または NUL 文字が含まれています。サーバーには何も送信していません。</translation>
    </message>
    <message>
        <source>The proxy host holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>プロキシのホストに改行または NUL 文字が含まれています。サーバーには何も送信していません。</translation>
    </message>
    <message>
        <source>The proxy user name holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>プロキシのユーザー名に改行または NUL 文字が含まれています。サーバーには何も送信していません。</translation>
    </message>
    <message>
        <source>The proxy password holds a line break or NUL character; nothing was sent to the server.</source>
        <translation>プロキシのパスワードに改行または NUL 文字が含まれています。サーバーには何も送信していません。</translation>
    </message>
    <message>
        <source>The host name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>サイト「%1」のホスト名に改行または NUL 文字が含まれています。サーバーが残りを独自のコマンドとして読んでしまうため、拒否します。その文字を削除してください。</translation>
    </message>
    <message>
        <source>The user name of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>サイト「%1」のユーザー名に改行または NUL 文字が含まれています。サーバーが残りを独自のコマンドとして読んでしまうため、拒否します。その文字を削除してください。</translation>
    </message>
    <message>
        <source>The password of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>サイト「%1」のパスワードに改行または NUL 文字が含まれています。サーバーが残りを独自のコマンドとして読んでしまうため、拒否します。その文字を削除してください。</translation>
    </message>
    <message>
        <source>The remote folder of the site &quot;%1&quot; holds a line break or NUL character. The server would read the rest as commands of its own, so it is refused: remove the character.</source>
        <translation>サイト「%1」のサーバー上のフォルダーに改行または NUL 文字が含まれています。サーバーが残りを独自のコマンドとして読んでしまうため、拒否します。その文字を削除してください。</translation>
    </message>
</context>
<context>
    <name>datelark::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Copyright © Quillmoor Software.
All rights reserved.</source>
        <translation>Copyright © Quillmoor Software.
All rights reserved.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourDialogButton</name>
    <message>
        <source>No Color</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>その他の色...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourMenuButton</name>
    <message>
        <source>Custom colours</source>
        <translation>カスタム色</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>その他の色...</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>枠線の色</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ColourSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Here you can change the color settings for the different types of days in your calendar.</source>
        <translation>カレンダーの日の種類ごとに色を変更できます。</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Sets the colors of every kind of day, the fonts and the border</source>
        <translation>すべての種類の日の色、フォント、枠線を設定します</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>テーマ(&amp;T):</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Calendar Background</source>
        <translation>カレンダーの背景</translation>
    </message>
    <message>
        <source>Calendar Background Color:</source>
        <translation>カレンダーの背景色:</translation>
    </message>
    <message>
        <source>Month and Day Names:</source>
        <translation>月と曜日の名前:</translation>
    </message>
    <message>
        <source>Show Viewer</source>
        <translation>ビューアーを表示</translation>
    </message>
    <message>
        <source>Mouse Over Drop Down</source>
        <translation>マウスオーバー時のドロップダウン</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>文字色:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Background and Font Settings</source>
        <translation>背景とフォントの設定</translation>
    </message>
    <message>
        <source>Here are the settings for the background of your calendar.</source>
        <translation>カレンダーの背景の設定です。</translation>
    </message>
    <message>
        <source>Background and Fonts</source>
        <translation>背景とフォント</translation>
    </message>
    <message>
        <source>Mouse Over Border Color</source>
        <translation>マウスオーバー時の枠線の色</translation>
    </message>
    <message>
        <source>Mouse Over Color:</source>
        <translation>マウスオーバー時の色:</translation>
    </message>
    <message>
        <source>Current Day Color</source>
        <translation>今日の色</translation>
    </message>
    <message>
        <source>Current Day Color:</source>
        <translation>今日の色:</translation>
    </message>
    <message>
        <source>Default Day Settings</source>
        <translation>通常の日の設定</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have no scheduled events.</source>
        <translation>予定のない日に使われる色です。</translation>
    </message>
    <message>
        <source>Default Days</source>
        <translation>通常の日</translation>
    </message>
    <message>
        <source>Selected Day Settings</source>
        <translation>選択した日の設定</translation>
    </message>
    <message>
        <source>These are the colors that will be used for the selected day.</source>
        <translation>選択した日に使われる色です。</translation>
    </message>
    <message>
        <source>Selected Days</source>
        <translation>選択した日</translation>
    </message>
    <message>
        <source>Event Settings</source>
        <translation>予定の設定</translation>
    </message>
    <message>
        <source>These are the colors that will be used for days that have scheduled events.</source>
        <translation>予定のある日に使われる色です。</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Holiday Settings</source>
        <translation>祝日の設定</translation>
    </message>
    <message>
        <source>These are the colors that will be used for holidays.</source>
        <translation>祝日に使われる色です。</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>祝日</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>グラデーションの色:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>枠線の色:</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>テーマを適用</translation>
    </message>
    <message>
        <source>Change Colors</source>
        <translation>色を変更</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>datelark::ui::DocumentRecovery</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>HH:mm &apos;on&apos; M/d/yyyy</source>
        <translation>yyyy/M/d HH:mm</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1 from %2?</source>
        <translation>%2 時点の %1 の保存されていない変更を復元しますか?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventDialog</name>
    <message>
        <source>Calendar Event</source>
        <translation>カレンダーの予定</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Add an image to your event</source>
        <translation>予定に画像を追加します</translation>
    </message>
    <message>
        <source>Repeat this Event:</source>
        <translation>この予定の繰り返し:</translation>
    </message>
    <message>
        <source>Event Length:</source>
        <translation>予定の期間:</translation>
    </message>
    <message>
        <source>Event Description:</source>
        <translation>予定の説明:</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>予定を編集</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>予定を追加</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 end after %2, the last day a calendar can hold.</source>
        <translation>
            <numerusform>%1 から %n 日間では、カレンダーに保存できる最後の日 %2 を過ぎてしまいます。</numerusform>
        </translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>リンクを追加(&amp;L)</translation>
    </message>
    <message>
        <source>Add &amp;Image</source>
        <translation>画像を追加(&amp;I)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Repeat</source>
        <translation>繰り返さない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>毎日(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>毎週(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>毎月(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>毎年(&amp;Y)</translation>
    </message>
    <message>
        <source>This Event Lasts &amp;Several Days:</source>
        <translation>この予定は複数日にわたる(&amp;S):</translation>
    </message>
    <message>
        <source>This Event is a &amp;Holiday</source>
        <translation>この予定は祝日(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>日数(&amp;A):</translation>
    </message>
    <message>
        <source>Calendar Event – %1 to %2</source>
        <translation>カレンダーの予定 – %1 から %2</translation>
    </message>
    <message>
        <source>Calendar Event – %1</source>
        <translation>カレンダーの予定 – %1</translation>
    </message>
</context>
<context>
    <name>datelark::ui::EventsPage</name>
    <message>
        <source>No Event - Click the + Add Event Button Below</source>
        <translation>予定はありません - 下の「予定を追加」ボタンをクリックしてください</translation>
    </message>
    <message>
        <source>Selected Date:</source>
        <translation>選択した日付:</translation>
    </message>
    <message>
        <source>Click On A Date To Create An Event.</source>
        <translation>日付をクリックすると予定を作成できます。</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>予定:</translation>
    </message>
    <message>
        <source>Event </source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Recur</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>予定を削除</translation>
    </message>
    <message>
        <source>Add or Remove Holidays from your Calendar</source>
        <translation>カレンダーに祝日を追加または削除します</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event?</source>
        <translation>選択した予定を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>予定を移動</translation>
    </message>
    <message>
        <source>&amp;Add Event</source>
        <translation>予定を追加(&amp;A)</translation>
    </message>
    <message>
        <source>Ed&amp;it Event</source>
        <translation>予定を編集(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Delete Event</source>
        <translation>予定を削除(&amp;D)</translation>
    </message>
    <message>
        <source>Add Ho&amp;lidays</source>
        <translation>祝日を追加(&amp;L)</translation>
    </message>
    <message>
        <source>Move Up (Alt+Up)</source>
        <translation>上へ移動 (Alt+↑)</translation>
    </message>
    <message>
        <source>Move Down (Alt+Down)</source>
        <translation>下へ移動 (Alt+↓)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>下へ移動(&amp;W)</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日間</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
</context>
<context>
    <name>datelark::ui::FilesToUploadDialog</name>
    <message>
        <source>Files to Upload</source>
        <translation>アップロードするファイル</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>必要なファイル</translation>
    </message>
    <message>
        <source>For your calendar to work properly on your website, upload all of these files now.</source>
        <translation>カレンダーをウェブサイトで正しく動かすため、これらのファイルをすべて今アップロードしてください。</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>これらのファイルの場所:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your calendar to appear.</source>
        <translation>カレンダーを表示するすべてのページに、このコードをコピーして貼り付けてください。</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>今すぐアップロード</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
</context>
<context>
    <name>datelark::ui::HolidaysDialog</name>
    <message>
        <source>Holidays</source>
        <translation>祝日</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Add Holidays</source>
        <translation>祝日を追加</translation>
    </message>
    <message>
        <source>Some holidays of &quot;%1&quot; have been changed in this calendar. Remove them as well?</source>
        <translation>「%1」の祝日の一部がこのカレンダーで変更されています。それらも削除しますか?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>残す(&amp;K)</translation>
    </message>
    <message>
        <source>Remove Holidays</source>
        <translation>祝日を削除</translation>
    </message>
    <message>
        <source>These holidays have been added to your calendar. To remove them uncheck the box.</source>
        <translation>これらの祝日がカレンダーに追加されました。削除するにはチェックを外してください。</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarActions</name>
    <message>
        <source>&amp;Import iCalendar…</source>
        <translation>iCalendar をインポート(&amp;I)…</translation>
    </message>
    <message>
        <source>Add the events of an iCalendar (.ics) file</source>
        <translation>iCalendar (.ics) ファイルの予定を追加します</translation>
    </message>
    <message>
        <source>E&amp;xport iCalendar…</source>
        <translation>iCalendar をエクスポート(&amp;X)…</translation>
    </message>
    <message>
        <source>Write the events as an iCalendar (.ics) file</source>
        <translation>予定を iCalendar (.ics) ファイルに書き出します</translation>
    </message>
    <message>
        <source>Also publish an iCalendar feed</source>
        <translation>iCalendar フィードも公開</translation>
    </message>
    <message>
        <source>Save and upload NAME.ics beside the page</source>
        <translation>NAME.ics をページと同じ場所に保存してアップロードします</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>iCalendar のインポート</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics *.ical *.ifb);;All Files (*)</source>
        <translation>iCalendar ファイル (*.ics *.ical *.ifb);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>iCalendar のエクスポート</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)</source>
        <translation>iCalendar ファイル (*.ics)</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>「%1」に設定を保存できません。</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ICalendarImportDialog</name>
    <message>
        <source>Import iCalendar</source>
        <translation>iCalendar のインポート</translation>
    </message>
    <message>
        <source>Events from &quot;%1&quot;</source>
        <translation>「%1」の予定</translation>
    </message>
    <message>
        <source>Repeats unrolled from:</source>
        <translation>繰り返しを展開する期間の開始:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Times shown in:</source>
        <translation>時刻の表示:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertImageDialog</name>
    <message>
        <source>Insert Image</source>
        <translation>画像の挿入</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>画像のオプション</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</source>
        <translation>画像 (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::InsertLinkDialog</name>
    <message>
        <source>Page Default (none)</source>
        <translation>ページの既定 (なし)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>同じフレーム (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>ページ全体 (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>新しいブラウザーウィンドウ (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>親フレーム (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>リンクの挿入</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>リンクのテキスト</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>リンクのオプション</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>ターゲット:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::MainWindow</name>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Quillmoor Datelark Files (*.xml)</source>
        <translation>Quillmoor Datelark ファイル (*.xml)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>Preview Flash</source>
        <translation>プレビューを表示</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>アップロード(&amp;U)</translation>
    </message>
    <message>
        <source>Upload to your Website</source>
        <translation>ウェブサイトにアップロード</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Help (PDF)</source>
        <translation>ヘルプ (PDF)</translation>
    </message>
    <message>
        <source>Show Help File</source>
        <translation>ヘルプファイルを表示</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>予定を追加(&amp;E)</translation>
    </message>
    <message>
        <source>Add an event to your Calendar</source>
        <translation>カレンダーに予定を追加します</translation>
    </message>
    <message>
        <source>Color Settin&amp;gs</source>
        <translation>色の設定(&amp;G)</translation>
    </message>
    <message>
        <source>Change Calendar Colors</source>
        <translation>カレンダーの色を変更します</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>起動時にヒントを表示</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>カスタマイズ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Cannot store the setting in &quot;%1&quot;.</source>
        <translation>「%1」に設定を保存できません。</translation>
    </message>
    <message>
        <source>The new language is used the next time you start Quillmoor Datelark.</source>
        <translation>新しい言語は Quillmoor Datelark の次回起動時から使われます。</translation>
    </message>
    <message>
        <source>Save changes to your file?</source>
        <translation>ファイルへの変更を保存しますか?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Cannot find the file %1.</source>
        <translation>ファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>You must save your file before uploading!</source>
        <translation>アップロードする前にファイルを保存してください。</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Show the manual in your web browser</source>
        <translation>マニュアルをウェブブラウザで表示</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>Save under another name</source>
        <translation>別の名前で保存</translation>
    </message>
    <message>
        <source>&amp;Files to Upload…</source>
        <translation>アップロードするファイル(&amp;F)…</translation>
    </message>
    <message>
        <source>The files to upload and the HTML code for your page</source>
        <translation>アップロードするファイルとページ用の HTML コード</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewBrowser</name>
    <message>
        <source>Save Download</source>
        <translation>ダウンロードを保存</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>datelark::ui::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>datelark::ui::ProxyDialog</name>
    <message>
        <source>Proxy Server</source>
        <translation>プロキシサーバー</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>プロキシのホスト名:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>プロキシのログイン名:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>プロキシのパスワード:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RecentFiles</name>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>ファイル %1 はもう存在しません。最近使ったファイルの一覧から削除しました。</translation>
    </message>
</context>
<context>
    <name>datelark::ui::RemoteServerDialog</name>
    <message>
        <source>Remote Server</source>
        <translation>リモートサーバー</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 から %2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>親フォルダー</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>サーバーのディレクトリ</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>リモートパス:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>ここにファイルをアップロード</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>%1 に接続しています</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>%2 の %1 のパスワード:</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>No password given; not connected.</source>
        <translation>パスワードが入力されなかったため、接続しませんでした。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>接続しました。</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>%1 をアップロードしています...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断済み</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>%1 の証明書を検証できませんでした: %2</translation>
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
        <translation>サーバーの証明書を検証できませんでした:
%1

ホスト: %2:%3
サブジェクト: %4
発行者: %5
有効期間: %6
SHA-256 フィンガープリント:
%7

この証明書がサーバー自身のものだとわかっている場合にのみ接続してください。この証明書を信頼して接続しますか?</translation>
    </message>
    <message>
        <source>Certificate trusted by the user.</source>
        <translation>ユーザーが証明書を信頼しました。</translation>
    </message>
    <message>
        <source>Certificate refused.</source>
        <translation>証明書を拒否しました。</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet (%2 %3).</source>
        <translation>%1 のホスト鍵はまだ知られていません (%2 %3)。</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not known yet.

Host: %1:%2
Key type: %3
SHA-256 fingerprint:
%4

Compare the fingerprint with the one your host gives you. Do you accept this key and want to connect?</source>
        <translation>サーバーのホスト鍵はまだ知られていません。

ホスト: %1:%2
鍵の種類: %3
SHA-256 フィンガープリント:
%4

フィンガープリントをホスティング業者が示すものと比べてください。この鍵を受け入れて接続しますか?</translation>
    </message>
    <message>
        <source>Host key accepted by the user.</source>
        <translation>ユーザーがホスト鍵を受け入れました。</translation>
    </message>
    <message>
        <source>Host key refused.</source>
        <translation>ホスト鍵を拒否しました。</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (%2 %3); connection refused.</source>
        <translation>%1 のホスト鍵が変わりました (%2 %3)。接続を拒否しました。</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key has changed!

Host: %1:%2
Key type: %3
SHA-256 fingerprint now:
%4

Someone may be pretending to be your server, so the connection was refused. If your host has really changed its key, remove the line of %1 from %5 and connect again.</source>
        <translation>警告: サーバーのホスト鍵が変わりました!

ホスト: %1:%2
鍵の種類: %3
現在の SHA-256 フィンガープリント:
%4

誰かがサーバーになりすましている可能性があるため、接続を拒否しました。ホスティング業者が本当に鍵を変更した場合は、%5 から %1 の行を削除してから接続し直してください。</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.<byte value="xd"/>
Please check your server settings and try again.</source>
        <translation>ログインエラー: ユーザー名またはパスワードが正しくありません。<byte value="xd"/>
サーバーの設定を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>サイトが見つかりません。インターネットに接続されているか、ホスト名のつづりが正しいかを確認してください。</translation>
    </message>
    <message>
        <source>Secret key for %1 on %2:</source>
        <translation>%2 上の %1 のシークレットキー:</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n file(s), %1 unchanged</source>
        <comment>upload summary</comment>
        <translation>
            <numerusform>%n 個のファイルを送信、%1 個は変更なし</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>datelark::ui::ServerProfileWizard</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>サーバープロファイル ウィザード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>サーバープロファイル名</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>このサーバープロファイルの名前を入力してください。</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>プロファイル名: (例: 私のホームページ)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>次へ &gt;&gt;</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>ユーザー名とパスワード</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>このサーバーへの接続に使うユーザー名とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 戻る</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>ホスト名</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>このサーバーの既定のホスト名を入力してください。</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.mysite.com)</source>
        <translation>ホスト名: (例: ftp.mysite.jp)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>ホスト上の既定のフォルダー: (省略可)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>インターネットへの接続にプロキシサーバーまたは SOCKS サーバーを使っていますか?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>いいえ、それが何かもわかりません。</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>はい、プロキシサーバーまたは SOCKS サーバーを使っています。</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>おめでとうございます。サーバーの設定が完了しました。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>サーバープロファイル ウィザード (ステップ %1/5)</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>その名前のサイトは既にあります。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Kind of server:</source>
        <translation>サーバーの種類:</translation>
    </message>
    <message>
        <source>FTP, FTPS or SFTP</source>
        <translation>FTP、FTPS または SFTP</translation>
    </message>
    <message>
        <source>WebDAV</source>
        <translation>WebDAV</translation>
    </message>
    <message>
        <source>S3-compatible storage</source>
        <translation>S3 互換ストレージ</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(省略可)</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>リージョン:</translation>
    </message>
    <message>
        <source>Bucket:</source>
        <translation>バケット:</translation>
    </message>
    <message>
        <source>Key prefix:</source>
        <translation>キーのプレフィックス:</translation>
    </message>
    <message>
        <source>Access key ID:</source>
        <translation>アクセスキー ID:</translation>
    </message>
    <message>
        <source>Secret key:</source>
        <translation>シークレットキー:</translation>
    </message>
    <message>
        <source>Endpoint: (example: https://s3.eu-central-1.amazonaws.com)</source>
        <translation>エンドポイント: (例: https://s3.eu-central-1.amazonaws.com)</translation>
    </message>
    <message>
        <source>Address: (example: https://dav.mysite.com/site)</source>
        <translation>アドレス: (例: https://dav.mysite.com/site)</translation>
    </message>
    <message>
        <source>&amp;Connection type:</source>
        <translation>接続の種類(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>ポート(&amp;P):</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SettingsPanel</name>
    <message>
        <source>This image must be converted to work in Quillmoor Datelark<byte value="xd"/>
Please choose where you want to save the converted version.</source>
        <translation>この画像を Quillmoor Datelark で使うには変換が必要です。<byte value="xd"/>
変換した画像の保存先を選んでください。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Calendar Size:</source>
        <translation>カレンダーのサイズ:</translation>
    </message>
    <message>
        <source>Calendar language:</source>
        <translation>カレンダーの言語:</translation>
    </message>
    <message>
        <source>mm/dd/yy</source>
        <translation>月/日/年</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>日/月/年</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>日付の形式:</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Week Starts On:</source>
        <translation>週の始まり:</translation>
    </message>
    <message>
        <source>Show Event Titles in the Days</source>
        <translation>日に予定のタイトルを表示</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The Month&apos;s Events</source>
        <translation>その月の予定</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>今後の予定</translation>
    </message>
    <message>
        <source>Event List:</source>
        <translation>予定の一覧:</translation>
    </message>
    <message>
        <source>How many upcoming events the list shows before &quot;More events&quot;</source>
        <translation>一覧が「その他の予定」リンクの前に表示する今後の予定の数</translation>
    </message>
    <message>
        <source>Events Listed:</source>
        <translation>一覧の件数:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Calendar Title:</source>
        <translation>カレンダーのタイトル:</translation>
    </message>
    <message>
        <source>Choose Colors</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Color Settings:</source>
        <translation>色の設定:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>サウンドを削除</translation>
    </message>
    <message>
        <source>Mouse Click Sound:</source>
        <translation>クリック音:</translation>
    </message>
    <message>
        <source>Remove Background Image</source>
        <translation>背景画像を削除</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>背景画像:</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>枠線を表示</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>枠線の色:</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>左から右へ</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>右から左へ</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>上から下へ</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>下から上へ</translation>
    </message>
    <message>
        <source>Event Transition:</source>
        <translation>予定の切り替え効果:</translation>
    </message>
    <message>
        <source>Internet Explorer/WordPress</source>
        <translation>Internet Explorer/WordPress</translation>
    </message>
    <message>
        <source>Fix for Displaying Active Content:</source>
        <translation>アクティブコンテンツ表示の修正:</translation>
    </message>
    <message>
        <source>Day and Month Names</source>
        <translation>曜日と月の名前</translation>
    </message>
    <message>
        <source>Click a Day or Month Name to Edit:</source>
        <translation>曜日または月の名前をクリックして編集:</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>サイズの変更</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>言語の変更</translation>
    </message>
    <message>
        <source>Change Date Format</source>
        <translation>日付の形式の変更</translation>
    </message>
    <message>
        <source>Change Week Start</source>
        <translation>週の始まりの変更</translation>
    </message>
    <message>
        <source>Change Event Titles</source>
        <translation>予定のタイトルの変更</translation>
    </message>
    <message>
        <source>Change Event List</source>
        <translation>予定の一覧の変更</translation>
    </message>
    <message>
        <source>Change Upcoming Events Shown</source>
        <translation>今後の予定の表示件数の変更</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>タイトルの変更</translation>
    </message>
    <message>
        <source>Mouse Click Sound</source>
        <translation>クリック音</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>MP3 ファイル (*.mp3)</translation>
    </message>
    <message>
        <source>Change Click Sound</source>
        <translation>クリック音の変更</translation>
    </message>
    <message>
        <source>Remove Click Sound</source>
        <translation>クリック音の削除</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>All graphics (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</source>
        <translation>すべての画像 (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)</translation>
    </message>
    <message>
        <source>Save Converted Image</source>
        <translation>変換した画像を保存</translation>
    </message>
    <message>
        <source>JPEG Bitmap (JPG,JPEG) (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (JPG, JPEG) (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Change Background Image</source>
        <translation>背景画像の変更</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>枠線の変更</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>枠線の色の変更</translation>
    </message>
    <message>
        <source>Change Transition</source>
        <translation>切り替え効果の変更</translation>
    </message>
    <message>
        <source>Change Active Content Fix</source>
        <translation>アクティブコンテンツ修正の変更</translation>
    </message>
    <message>
        <source>A month name cannot be empty.</source>
        <translation>月の名前は空にできません。</translation>
    </message>
    <message>
        <source>Change Month Names</source>
        <translation>月の名前の変更</translation>
    </message>
    <message>
        <source>A day name cannot be empty.</source>
        <translation>曜日の名前は空にできません。</translation>
    </message>
    <message>
        <source>Change Day Names</source>
        <translation>曜日の名前の変更</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play the click sound</source>
        <translation>クリック音を再生</translation>
    </message>
</context>
<context>
    <name>datelark::ui::SitesDialog</name>
    <message>
        <source>My Sites</source>
        <translation>マイサイト</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>パッシブモード</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>接続を維持</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>ホスト名</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>タイムアウト (秒)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>接続の種類:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>ホストの初期フォルダー</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>ローカルの初期フォルダー</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>プロキシの設定</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Passwords are kept in the system keyring.</source>
        <translation>パスワードはシステムのキーリングに保存されます。</translation>
    </message>
    <message>
        <source>Passwords are kept enciphered in your settings file.</source>
        <translation>パスワードは暗号化して設定ファイルに保存されます。</translation>
    </message>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>その名前のサイトは既にあります。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>サイトプロファイル %1 を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(省略可)</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>リージョン</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>バケット</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>プレフィックス</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>エンドポイント</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Access Key ID</source>
        <translation>アクセスキー ID</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>シークレットキー</translation>
    </message>
</context>
<context>
    <name>datelark::ui::TipsDialog</name>
    <message>
        <source>Quick Tips</source>
        <translation>クイックヒント</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>今日のヒント</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>起動時にヒントを表示</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
