<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>バージョン情報 Brenno</source>
        <translation>About Brenno</translation>
    </message>
    <message>
        <source>バージョン %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>CBrennoView</name>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>クラシックのスタイルは最初の曲線だけを描きます(%1 本すべてはモダンのスタイルで)</source>
        <translation>The classic style draws the first curve only (all %1 in the modern style)</translation>
    </message>
    <message>
        <source>ナイキスト線図とニコルス線図はモダン スタイルで描きます</source>
        <translation>Nyquist and Nichols charts are drawn in the modern style</translation>
    </message>
    <message>
        <source>ナイキスト線図とニコルス線図は s だけで値が決まるプログラムにだけ描きます。このプログラムは以前の評価で残った値を読みます</source>
        <translation>Nyquist and Nichols charts are drawn only for programs whose value depends on s alone. This program reads values left by an earlier evaluation</translation>
    </message>
    <message>
        <source>ナイキスト線図とニコルス線図には 2 点以上の解析データが要ります</source>
        <translation>Nyquist and Nichols charts need at least 2 analysis points</translation>
    </message>
    <message>
        <source>ナイキスト線図とニコルス線図はエラーなく終わった解析からだけ描きます</source>
        <translation>Nyquist and Nichols charts are drawn only from an analysis that ended without error</translation>
    </message>
    <message>
        <source>作業中のプログラムソースを破棄しますか.</source>
        <translation>Discard the program source being edited?</translation>
    </message>
</context>
<context>
    <name>CDialogExSize</name>
    <message>
        <source>グラフを画像いっぱいに広げる(&amp;F)</source>
        <translation>&amp;Fit the graph to the whole image</translation>
    </message>
    <message>
        <source>水平方向(H)
400～2000</source>
        <translation>Width (H)
400 to 2000</translation>
    </message>
    <message>
        <source>垂直方向(V)
300～2000</source>
        <translation>Height (V)
300 to 2000</translation>
    </message>
    <message>
        <source>（保存画像サイズ）</source>
        <translation>(size of saved images)</translation>
    </message>
    <message>
        <source>サイズ変更</source>
        <translation>Change Size</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>整数を入力してください。</source>
        <translation>Enter a whole number.</translation>
    </message>
    <message>
        <source>%1 から %2 までの整数を入力してください。</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>レディ</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>解析はエラーで終わりました。メッセージは出力の「コンパイル」タブにあります</source>
        <translation>The analysis ended with an error. The message is on the output&apos;s &quot;Compile&quot; tab</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>グラフのスタイル(&amp;G)</source>
        <translation>&amp;Graph Style</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>アプリケーションの外観(&amp;A)</source>
        <translation>&amp;Application Look</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>BODE 設定</source>
        <translation>BODE Settings</translation>
    </message>
    <message>
        <source>FILT 設定</source>
        <translation>FILT Settings</translation>
    </message>
    <message>
        <source>プログラム ソース</source>
        <translation>Program Source</translation>
    </message>
    <message>
        <source>位相の単位 (モダン)(&amp;P)</source>
        <translation>&amp;Phase Unit (Modern)</translation>
    </message>
    <message>
        <source>ニコルス線図の位相(&amp;N)</source>
        <translation>&amp;Nichols Phase</translation>
    </message>
</context>
<context>
    <name>COutputWnd</name>
    <message>
        <source>コンパイル出力がここに表示されます。</source>
        <translation>Compiler output appears here.</translation>
    </message>
    <message>
        <source>コンパイル</source>
        <translation>Compile</translation>
    </message>
    <message>
        <source>内部コード</source>
        <translation>Internal Code</translation>
    </message>
    <message>
        <source>グラフデータ</source>
        <translation>Graph Data</translation>
    </message>
    <message>
        <source>読み取り値</source>
        <translation>Readings</translation>
    </message>
</context>
<context>
    <name>CPropertiesToolBarBODE</name>
    <message>
        <source>ボード線図 作成</source>
        <translation>Make Bode Plot</translation>
    </message>
</context>
<context>
    <name>CPropertiesToolBarFILT</name>
    <message>
        <source>数値ラプラス逆変換 実行</source>
        <translation>Run Numerical Inverse Laplace Transform</translation>
    </message>
</context>
<context>
    <name>CPropertiesWndBODE</name>
    <message>
        <source>BODE 設定</source>
        <translation>BODE Settings</translation>
    </message>
</context>
<context>
    <name>CPropertiesWndFILT</name>
    <message>
        <source>FILT 設定</source>
        <translation>FILT Settings</translation>
    </message>
</context>
<context>
    <name>CToolbarCustomizeDlg</name>
    <message>
        <source>―――― 区切り線 ――――</source>
        <translation>―――― Separator ――――</translation>
    </message>
    <message>
        <source>ツール バー名(&amp;T):</source>
        <translation>&amp;Toolbar name:</translation>
    </message>
    <message>
        <source>カスタマイズ</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>ツール バー</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>名前の変更(&amp;M)...</source>
        <translation>Rena&amp;me...</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>リセット(&amp;R)</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>ツール バー(&amp;A):</source>
        <translation>Toolb&amp;ars:</translation>
    </message>
    <message>
        <source>ツール バー(&amp;B):</source>
        <translation>Tool&amp;bar:</translation>
    </message>
    <message>
        <source>分類(&amp;G):</source>
        <translation>Cate&amp;gories:</translation>
    </message>
    <message>
        <source>コマンド(&amp;C):</source>
        <translation>&amp;Commands:</translation>
    </message>
    <message>
        <source>追加(&amp;A) &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>区切り線の追加(&amp;S)</source>
        <translation>Add &amp;Separator</translation>
    </message>
    <message>
        <source>上へ(&amp;U)</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <source>下へ(&amp;W)</source>
        <translation>Move Do&amp;wn</translation>
    </message>
    <message>
        <source>&lt;&lt; 削除(&amp;V)</source>
        <translation>&lt;&lt; Remo&amp;ve</translation>
    </message>
    <message>
        <source>既定</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>ボタン イメージ(&amp;I):</source>
        <translation>Button &amp;image:</translation>
    </message>
    <message>
        <source>新しいツール バー</source>
        <translation>New Toolbar</translation>
    </message>
    <message>
        <source>ユーザー ツール バーは %1 個までしか作成できません。</source>
        <translation>No more than %1 user toolbars can be made.</translation>
    </message>
    <message>
        <source>ツール バー名の変更</source>
        <translation>Rename Toolbar</translation>
    </message>
    <message>
        <source>ツール バー &apos;%1&apos; を削除しますか?</source>
        <translation>Delete the toolbar &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>CTuningWnd</name>
    <message>
        <source>前回の結果を重ねる</source>
        <translation>Overlay Previous Result</translation>
    </message>
    <message>
        <source>定数がありません。定数は数値を一度だけ代入した名前です(K = 2; など)</source>
        <translation>No constants. A constant is a name assigned a number once (K = 2; for example)</translation>
    </message>
    <message>
        <source>チューニング</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>スライダーを動かす前の曲線を薄く描いたままにします</source>
        <translation>Keeps the curve from before the slider moved, drawn lighter</translation>
    </message>
    <message>
        <source>値を入力して Enter でプログラムに書き込みます</source>
        <translation>Type a value and press Enter to write it into the program</translation>
    </message>
    <message>
        <source>スライダーの左端の値</source>
        <translation>Value at the slider&apos;s left end</translation>
    </message>
    <message>
        <source>スライダーの右端の値</source>
        <translation>Value at the slider&apos;s right end</translation>
    </message>
    <message>
        <source>対数</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>対数目盛(両端が正のとき)</source>
        <translation>Logarithmic scale (when both ends are positive)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>新規にファイルを作成
新規ファイル</source>
        <translation>Make a new file
New File</translation>
    </message>
    <message>
        <source>プログラム ソースを開く(&amp;O)...</source>
        <translation>&amp;Open Program Source...</translation>
    </message>
    <message>
        <source>既存のファイルを開く
開く</source>
        <translation>Open an existing file
Open</translation>
    </message>
    <message>
        <source>プログラム ソースを保存(&amp;S)</source>
        <translation>&amp;Save Program Source</translation>
    </message>
    <message>
        <source>作業中のソースプログラムを保存
保存</source>
        <translation>Save the program source being edited
Save</translation>
    </message>
    <message>
        <source>表示グラフを保存 ...</source>
        <translation>Save Shown Graph...</translation>
    </message>
    <message>
        <source>表示グラフをファイル保存
表示グラフを保存</source>
        <translation>Save the shown graph to a file
Save Shown Graph</translation>
    </message>
    <message>
        <source>画像サイズ変更 ...</source>
        <translation>Change Image Size...</translation>
    </message>
    <message>
        <source>保存画像サイズを変更します。
画像サイズ変更</source>
        <translation>Change the size of saved images.
Change Image Size</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>アプリケーションを終了し、ファイルの保存を指示
終了</source>
        <translation>Quit the application, asking to save the file
Exit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>直前に行った動作を元に戻す
元に戻す</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>選択範囲を切り取ってクリップボードに移動
切り取り</source>
        <translation>Cut the selection to the clipboard
Cut</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>選択範囲をコピーしてクリップボードに保存
コピー</source>
        <translation>Copy the selection to the clipboard
Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>クリップボードの内容を挿入
貼り付け</source>
        <translation>Insert the clipboard&apos;s contents
Paste</translation>
    </message>
    <message>
        <source>グラフをコピー</source>
        <translation>Copy Graph</translation>
    </message>
    <message>
        <source>表示中のグラフを画像と SVG でクリップボードにコピー
グラフをコピー</source>
        <translation>Copy the shown graph to the clipboard as an image and SVG
Copy Graph</translation>
    </message>
    <message>
        <source>前回の結果を重ねる</source>
        <translation>Overlay Previous Result</translation>
    </message>
    <message>
        <source>次の解析の曲線の下に今の曲線を薄く残して比べる(モダンのスタイル)
前回の結果を重ねる</source>
        <translation>Keep the current curves faintly under the next analysis&apos;s to compare them (modern style)
Overlay Previous Result</translation>
    </message>
    <message>
        <source>クラシック</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>グラフを従来の線画で表示
クラシック</source>
        <translation>Show graphs as the traditional line drawing
Classic</translation>
    </message>
    <message>
        <source>モダン</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>グラフをビューいっぱいにレポート向けの軸で表示
モダン</source>
        <translation>Show graphs filling the view, with axes for reports
Modern</translation>
    </message>
    <message>
        <source>ソース → ボード線図</source>
        <translation>Source → Bode Plot</translation>
    </message>
    <message>
        <source>ソースをコンパイルしボード線図を作成
ボード線図 作成</source>
        <translation>Compile the source and make a Bode plot
Make Bode Plot</translation>
    </message>
    <message>
        <source>ソース → 数値ラプラス逆変換</source>
        <translation>Source → Numerical Inverse Laplace Transform</translation>
    </message>
    <message>
        <source>ソースをコンパイルし数値ラプラス逆変換を実行
数値ラプラス逆変換 実行</source>
        <translation>Compile the source and run the numerical inverse Laplace transform
Run Inverse Laplace Transform</translation>
    </message>
    <message>
        <source>ソース → ナイキスト線図</source>
        <translation>Source → Nyquist Plot</translation>
    </message>
    <message>
        <source>ソースをコンパイルしナイキスト線図を作成、-1 の周回数から閉ループの安定性を判定
ナイキスト線図 作成</source>
        <translation>Compile the source, make a Nyquist plot and judge closed-loop stability from the encirclements of −1
Make Nyquist Plot</translation>
    </message>
    <message>
        <source>ソース → ニコルス線図</source>
        <translation>Source → Nichols Chart</translation>
    </message>
    <message>
        <source>ソースをコンパイルしニコルス線図を作成
ニコルス線図 作成</source>
        <translation>Compile the source and make a Nichols chart
Make Nichols Chart</translation>
    </message>
    <message>
        <source>-1 の付近を拡大</source>
        <translation>Zoom to Around −1</translation>
    </message>
    <message>
        <source>ナイキスト線図の -1 の付近を拡大表示
-1 の付近を拡大</source>
        <translation>Zoom the Nyquist plot to the neighbourhood of −1
Zoom to Around −1</translation>
    </message>
    <message>
        <source>M 円を表示</source>
        <translation>Show M Circles</translation>
    </message>
    <message>
        <source>ナイキスト線図に閉ループゲイン一定の円 (M 円) を表示
M 円を表示</source>
        <translation>Show circles of constant closed-loop gain (M circles) on the Nyquist plot
Show M Circles</translation>
    </message>
    <message>
        <source>ソースエディタ フォント ...</source>
        <translation>Source Editor Font...</translation>
    </message>
    <message>
        <source>ソースエディタ内のフォントを変更
ソースエディタ フォント</source>
        <translation>Change the font of the source editor
Source Editor Font</translation>
    </message>
    <message>
        <source>グラフデータ ファイル (CSV) 保存 ...</source>
        <translation>Save Graph Data (CSV)...</translation>
    </message>
    <message>
        <source>表示中のグラフデータをファイル保存
グラフデータ ファイル保存</source>
        <translation>Save the shown graph&apos;s data to a file
Save Graph Data</translation>
    </message>
    <message>
        <source>ツール バーとドッキング ウィンドウ(&amp;T)</source>
        <translation>&amp;Toolbars and Docking Windows</translation>
    </message>
    <message>
        <source>ツール バーの表示/非表示
ツール バーの表示切り替え</source>
        <translation>Show or hide the toolbar
Toggle Toolbar</translation>
    </message>
    <message>
        <source>ステータス バー(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>ステータス バーの表示/非表示
ステータス バーの表示切り替え</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>カスタマイズ...</source>
        <translation>Customize...</translation>
    </message>
    <message>
        <source>Windows 2000(&amp;2)</source>
        <translation>Windows 2000(&amp;2)</translation>
    </message>
    <message>
        <source>Office XP(&amp;X)</source>
        <translation>Office XP(&amp;X)</translation>
    </message>
    <message>
        <source>Windows XP(&amp;W)</source>
        <translation>Windows XP(&amp;W)</translation>
    </message>
    <message>
        <source>Office 2003(&amp;3)</source>
        <translation>Office 2003(&amp;3)</translation>
    </message>
    <message>
        <source>Visual Studio 200&amp;5</source>
        <translation>Visual Studio 200&amp;5</translation>
    </message>
    <message>
        <source>Visual Studio 200&amp;8</source>
        <translation>Visual Studio 200&amp;8</translation>
    </message>
    <message>
        <source>ブルー スタイル(&amp;B)</source>
        <translation>&amp;Blue Style</translation>
    </message>
    <message>
        <source>ブラック スタイル(&amp;L)</source>
        <translation>B&amp;lack Style</translation>
    </message>
    <message>
        <source>シルバー スタイル(&amp;S)</source>
        <translation>&amp;Silver Style</translation>
    </message>
    <message>
        <source>アクア スタイル(&amp;A)</source>
        <translation>&amp;Aqua Style</translation>
    </message>
    <message>
        <source>バージョン情報 Brenno(&amp;A)...</source>
        <translation>&amp;About Brenno...</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示します。
バージョン情報</source>
        <translation>Show the program&apos;s information, version and copyright.
About</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>作業中のドキュメントを印刷
印刷</source>
        <translation>Print the current document
Print</translation>
    </message>
    <message>
        <source>印刷プレビュー(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>印刷イメージを表示
印刷プレビュー</source>
        <translation>Show the printout
Print Preview</translation>
    </message>
    <message>
        <source>次のペイン</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>次のウィンドウ ペインに切り替え
次のペイン</source>
        <translation>Switch to the next window pane
Next Pane</translation>
    </message>
    <message>
        <source>前のペイン</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>前のウィンドウ ペインに切り替え
前のペイン</source>
        <translation>Switch to the previous window pane
Previous Pane</translation>
    </message>
    <message>
        <source>周波数の単位に合わせる</source>
        <translation>As the Frequency Unit</translation>
    </message>
    <message>
        <source>モダンのグラフの位相を rad/s では rad、Hz では度で表示
位相の単位: 周波数に合わせる</source>
        <translation>Show the modern graph&apos;s phase in radians with rad/s and in degrees with Hz
Phase unit: as the frequency</translation>
    </message>
    <message>
        <source>度</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>モダンのグラフの位相をいつも度で表示
位相の単位: 度</source>
        <translation>Always show the modern graph&apos;s phase in degrees
Phase unit: degrees</translation>
    </message>
    <message>
        <source>ラジアン (π の倍数)</source>
        <translation>Radians (multiples of π)</translation>
    </message>
    <message>
        <source>モダンのグラフの位相をいつもラジアン (π の倍数) で表示
位相の単位: ラジアン</source>
        <translation>Always show the modern graph&apos;s phase in radians (multiples of π)
Phase unit: radians</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>2 回転を超える曲線だけ位相を -360°…0° に折り返して表示
ニコルス線図の位相: 自動</source>
        <translation>Wrap the phase into −360°…0° only for a curve that spans more than two turns
Nichols phase: automatic</translation>
    </message>
    <message>
        <source>-360°…0° に折り返す</source>
        <translation>Wrapped into −360°…0°</translation>
    </message>
    <message>
        <source>ニコルス線図の位相をいつも -360°…0° に折り返して表示
ニコルス線図の位相: 折り返す</source>
        <translation>Always wrap the Nichols chart&apos;s phase into −360°…0°
Nichols phase: wrapped</translation>
    </message>
    <message>
        <source>連続のまま</source>
        <translation>Unwrapped</translation>
    </message>
    <message>
        <source>ニコルス線図の位相を折り返さず連続で表示
ニコルス線図の位相: 連続</source>
        <translation>Show the Nichols chart&apos;s phase continuous, without wrapping
Nichols phase: unwrapped</translation>
    </message>
    <message>
        <source>極・零点配置 ...</source>
        <translation>Pole-Zero Map ...</translation>
    </message>
    <message>
        <source>プローブの極と零点を s 平面の領域に描く
極・零点配置</source>
        <translation>Draw the probe&apos;s poles and zeros in a region of the s-plane
Pole-zero map</translation>
    </message>
    <message>
        <source>閉ループ極 ...</source>
        <translation>Closed-Loop Poles ...</translation>
    </message>
    <message>
        <source>プローブをループ L とした閉ループの極 (1 + L の零点) を描き安定性を判定、パラメータ変化があれば根軌跡を描く
閉ループ極</source>
        <translation>Draw the poles of the closed loop around the probe as L (the zeros of 1 + L) and judge its stability; with a parameter variation, draw the root locus
Closed-loop poles</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <source>サンプルを開く(&amp;E)</source>
        <translation>Open &amp;Example</translation>
    </message>
    <message>
        <source>サンプルが見つかりません</source>
        <translation>No examples found</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>角周波数 [rad/s]</source>
        <translation>Angular frequency [rad/s]</translation>
    </message>
    <message>
        <source>周波数 [Hz]</source>
        <translation>Frequency [Hz]</translation>
    </message>
    <message>
        <source>ゲイン</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>ゲイン [dB]</source>
        <translation>Gain [dB]</translation>
    </message>
    <message>
        <source>位相 [rad]</source>
        <translation>Phase [rad]</translation>
    </message>
    <message>
        <source>位相 [deg]</source>
        <translation>Phase [deg]</translation>
    </message>
    <message>
        <source>時間 [s]</source>
        <translation>Time [s]</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>実部</source>
        <translation>Real part</translation>
    </message>
    <message>
        <source>虚部</source>
        <translation>Imaginary part</translation>
    </message>
    <message>
        <source>点が粗く、点の間で位相が 180° 以上回る区間があります</source>
        <translation>The points are sparse: the phase turns by 180° or more between some of them</translation>
    </message>
    <message>
        <source>前回</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>今回</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>開ループ</source>
        <translation>Open loop</translation>
    </message>
    <message>
        <source>単位円</source>
        <translation>Unit circle</translation>
    </message>
    <message>
        <source>応答</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>誤差帯</source>
        <translation>Error band</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>デスクトップの言語に合わせる</source>
        <translation>As the Desktop</translation>
    </message>
    <message>
        <source>言語は次の起動から変わります。</source>
        <translation>The language changes at the next start.</translation>
    </message>
</context>
<context>
    <name>LanguageReferenceDialog</name>
    <message>
        <source>言語リファレンス</source>
        <translation>Language Reference</translation>
    </message>
    <message>
        <source>検索する語</source>
        <translation>Words to find</translation>
    </message>
    <message>
        <source>前を検索</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <source>次を検索</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>検索(&amp;F):</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>見つかりません</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>言語リファレンス(&amp;L)...</source>
        <translation>&amp;Language Reference...</translation>
    </message>
    <message>
        <source>プログラムの言語の文、演算子、関数を調べます</source>
        <translation>Look up the statements, operators and functions of the program language</translation>
    </message>
</context>
<context>
    <name>PaneRows</name>
    <message>
        <source>曲線の比較</source>
        <translation>Curve Comparison</translation>
    </message>
    <message>
        <source>比較する関数</source>
        <translation>Functions to compare</translation>
    </message>
    <message>
        <source>プローブの関数と並べて描く関数名(カンマ区切り、凡例では PROBE と名前)</source>
        <translation>Names of functions drawn beside the probe&apos;s (comma-separated; the legend shows PROBE and the names)</translation>
    </message>
    <message>
        <source>パラメータ変化</source>
        <translation>Parameter variation</translation>
    </message>
    <message>
        <source>定数を変えて曲線ごとに解析:K=1,2,5 または K=1..10:5(1 から 10 までの 5 値)</source>
        <translation>Analyse one curve per value of a constant: K=1,2,5 or K=1..10:5 (5 values from 1 to 10)</translation>
    </message>
    <message>
        <source>パラメータ間隔</source>
        <translation>Parameter spacing</translation>
    </message>
    <message>
        <source>等差</source>
        <translation>Arithmetic</translation>
    </message>
    <message>
        <source>等比</source>
        <translation>Geometric</translation>
    </message>
    <message>
        <source>FROM..TO:N の値の間隔(等比は両端が正のとき)</source>
        <translation>Spacing of the values of FROM..TO:N (geometric when both ends are positive)</translation>
    </message>
    <message>
        <source>周波数 vs ゲイン</source>
        <translation>Frequency vs gain</translation>
    </message>
    <message>
        <source>周波数 vs 位相</source>
        <translation>Frequency vs phase</translation>
    </message>
    <message>
        <source>周波数 vs ゲイン＆位相</source>
        <translation>Frequency vs gain &amp; phase</translation>
    </message>
    <message>
        <source>解析設定</source>
        <translation>Analysis Settings</translation>
    </message>
    <message>
        <source>解析開始周波数</source>
        <translation>Start frequency</translation>
    </message>
    <message>
        <source>解析 開始周波数</source>
        <translation>Analysis start frequency</translation>
    </message>
    <message>
        <source>解析終了周波数</source>
        <translation>End frequency</translation>
    </message>
    <message>
        <source>解析 終了周波数</source>
        <translation>Analysis end frequency</translation>
    </message>
    <message>
        <source>解析データ数</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>解析 データ数</source>
        <translation>Number of analysis points</translation>
    </message>
    <message>
        <source>解析周波数単位</source>
        <translation>Frequency unit</translation>
    </message>
    <message>
        <source>解析 周波数単位</source>
        <translation>Analysis frequency unit</translation>
    </message>
    <message>
        <source>解析周波数間隔</source>
        <translation>Frequency spacing</translation>
    </message>
    <message>
        <source>解析 周波数間隔</source>
        <translation>Analysis frequency spacing</translation>
    </message>
    <message>
        <source>ソース内指定</source>
        <translation>Settings in source</translation>
    </message>
    <message>
        <source>無効</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>On</translation>
    </message>
    <message>
        <source>プログラムソース内のFREQ、OMEGAによる指定:無効／有効</source>
        <translation>Use the FREQ and OMEGA statements of the program source: Off / On</translation>
    </message>
    <message>
        <source>グラフ表示設定</source>
        <translation>Graph Settings</translation>
    </message>
    <message>
        <source>グラフ表示選択</source>
        <translation>Curves shown</translation>
    </message>
    <message>
        <source>周波数 vs ゲイン,  周波数 vs 位相 表示選択設定</source>
        <translation>Show frequency vs gain, frequency vs phase, or both</translation>
    </message>
    <message>
        <source>最小周波数</source>
        <translation>Minimum frequency</translation>
    </message>
    <message>
        <source>ボード線図 最小周波数</source>
        <translation>Bode plot minimum frequency</translation>
    </message>
    <message>
        <source>最大周波数</source>
        <translation>Maximum frequency</translation>
    </message>
    <message>
        <source>ボード線図 最大周波数</source>
        <translation>Bode plot maximum frequency</translation>
    </message>
    <message>
        <source>周波数単位</source>
        <translation>Frequency unit</translation>
    </message>
    <message>
        <source>ボード線図 周波数単位</source>
        <translation>Bode plot frequency unit</translation>
    </message>
    <message>
        <source>周波数軸</source>
        <translation>Frequency axis</translation>
    </message>
    <message>
        <source>リニアスケール</source>
        <translation>Linear scale</translation>
    </message>
    <message>
        <source>LOGスケール</source>
        <translation>Log scale</translation>
    </message>
    <message>
        <source>ボード線図 周波数間隔</source>
        <translation>Bode plot frequency axis scale</translation>
    </message>
    <message>
        <source>ゲイン軸</source>
        <translation>Gain axis</translation>
    </message>
    <message>
        <source>dBスケール</source>
        <translation>dB scale</translation>
    </message>
    <message>
        <source>ボード線図 ゲイン軸</source>
        <translation>Bode plot gain axis</translation>
    </message>
    <message>
        <source>ゲイン dBスケール設定</source>
        <translation>Gain dB Scale</translation>
    </message>
    <message>
        <source>dBスケール REF</source>
        <translation>dB scale REF</translation>
    </message>
    <message>
        <source>dBスケール DIV</source>
        <translation>dB scale DIV</translation>
    </message>
    <message>
        <source>ゲイン リニアスケール設定</source>
        <translation>Gain Linear Scale</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>リニアスケール 最小</source>
        <translation>Linear scale minimum</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>dリニアスケール 最大</source>
        <translation>Linear scale maximum</translation>
    </message>
    <message>
        <source>位相表示</source>
        <translation>Phase range</translation>
    </message>
    <message>
        <source>データ表示</source>
        <translation>Data shown</translation>
    </message>
    <message>
        <source>点 + 線</source>
        <translation>Points + lines</translation>
    </message>
    <message>
        <source>グラフ内 データ点、線 表示設定</source>
        <translation>How the graph shows data: points, lines</translation>
    </message>
    <message>
        <source>線幅</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>ゲイン表示色</source>
        <translation>Gain colour</translation>
    </message>
    <message>
        <source>ゲイン表示色を指定します</source>
        <translation>The colour of the gain curve</translation>
    </message>
    <message>
        <source>位相表示色</source>
        <translation>Phase colour</translation>
    </message>
    <message>
        <source>位相表示色を指定します</source>
        <translation>The colour of the phase curve</translation>
    </message>
    <message>
        <source>読み取り値表示</source>
        <translation>Show readings</translation>
    </message>
    <message>
        <source>ゲイン余裕、位相余裕、帯域幅、ピークをグラフに記入:無効／有効</source>
        <translation>Mark gain margin, phase margin, bandwidth and peak on the graph: Off / On</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>グラフ内のフォントを指定します</source>
        <translation>The font used in the graph</translation>
    </message>
    <message>
        <source>クラシック</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>グラフのスタイル:クラシック／モダン</source>
        <translation>Graph style: Classic / Modern</translation>
    </message>
    <message>
        <source>開ループ不安定極の数 P</source>
        <translation>Open-loop unstable poles P</translation>
    </message>
    <message>
        <source>ナイキスト線図の安定判定に使う開ループの不安定極の数</source>
        <translation>The number of unstable open-loop poles used by the Nyquist stability test</translation>
    </message>
    <message>
        <source>解析開始時間</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>解析 開始時間</source>
        <translation>Analysis start time</translation>
    </message>
    <message>
        <source>解析終了時間</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>解析 終了時間</source>
        <translation>Analysis end time</translation>
    </message>
    <message>
        <source>FILT パラメータ A</source>
        <translation>FILT parameter A</translation>
    </message>
    <message>
        <source>FILT パラメータ B</source>
        <translation>FILT parameter B</translation>
    </message>
    <message>
        <source>FILT パラメータ K1</source>
        <translation>FILT parameter K1</translation>
    </message>
    <message>
        <source>FILT パラメータ K2</source>
        <translation>FILT parameter K2</translation>
    </message>
    <message>
        <source>プログラムソース内のTIME、FILTによる指定:無効／有効</source>
        <translation>Use the TIME and FILT statements of the program source: Off / On</translation>
    </message>
    <message>
        <source>誤差推定</source>
        <translation>Error estimate</translation>
    </message>
    <message>
        <source>各点の誤差を A をずらした2回目の逆変換で推定し、誤差帯とグラフデータの列に表示(次の解析から):無効／有効</source>
        <translation>Estimate each point&apos;s error by a second inversion with A shifted, and show it as an error band and a graph data column (from the next analysis): Off / On</translation>
    </message>
    <message>
        <source>目標精度</source>
        <translation>Target accuracy</translation>
    </message>
    <message>
        <source>最小時間</source>
        <translation>Minimum time</translation>
    </message>
    <message>
        <source>FILT 最小時間</source>
        <translation>FILT minimum time</translation>
    </message>
    <message>
        <source>最大時間</source>
        <translation>Maximum time</translation>
    </message>
    <message>
        <source>FILT 最大時間</source>
        <translation>FILT maximum time</translation>
    </message>
    <message>
        <source>レベル最小</source>
        <translation>Minimum level</translation>
    </message>
    <message>
        <source>レベル軸 最小</source>
        <translation>Level axis minimum</translation>
    </message>
    <message>
        <source>レベル最大</source>
        <translation>Maximum level</translation>
    </message>
    <message>
        <source>レベル軸 最大</source>
        <translation>Level axis maximum</translation>
    </message>
    <message>
        <source>グラフ表示色</source>
        <translation>Graph colour</translation>
    </message>
    <message>
        <source>グラフの色を指定します</source>
        <translation>The colour of the graph</translation>
    </message>
    <message>
        <source>既定値</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>その他...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>線</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>点 + 番号</source>
        <translation>Points + numbers</translation>
    </message>
    <message>
        <source>グラフスタイル</source>
        <translation>Graph style</translation>
    </message>
    <message>
        <source>モダン</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>0 より大きいとき、各点の誤差推定がこの値を下回るよう解析し(FILT では A、K1、K2 を選び)、選んだ値をここに表示(0:指定の値で解析)</source>
        <translation>When above 0, the analysis keeps every point&apos;s error estimate below this value (with FILT, A, K1 and K2 are chosen), and the chosen values are shown here (0: analyse with the values given)</translation>
    </message>
    <message>
        <source>逆変換法</source>
        <translation>Inversion method</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>フーリエ級数</source>
        <translation>Fourier series</translation>
    </message>
    <message>
        <source>自動:目標精度があればフーリエ級数法を先に試し、誤差を保証できない所があれば FILT／FILT／フーリエ級数法(de Hoog の加速、独自の誤差推定)</source>
        <translation>Automatic: with a target accuracy, try the Fourier series method first and keep FILT where it cannot vouch for the error / FILT / the Fourier series method (de Hoog&apos;s acceleration, with its own error estimate)</translation>
    </message>
</context>
<context>
    <name>PaneTitleBar</name>
    <message>
        <source>自動的に隠す</source>
        <translation>Auto Hide</translation>
    </message>
    <message>
        <source>フローティング</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PictureSizePanel</name>
    <message>
        <source>ピクセル</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>画像サイズ:</source>
        <translation>Image size:</translation>
    </message>
</context>
<context>
    <name>ProgramMarks</name>
    <message>
        <source>プログラムの FREQ 文は使っていません(ソース内指定 が 無効)</source>
        <translation>The program&apos;s FREQ statement is not used (Settings in source is Off)</translation>
    </message>
    <message>
        <source>プログラムの OMEGA 文は使っていません(ソース内指定 が 無効)</source>
        <translation>The program&apos;s OMEGA statement is not used (Settings in source is Off)</translation>
    </message>
    <message>
        <source>プログラムの TIME 文と FILT 文は使っていません(ソース内指定 が 無効)</source>
        <translation>The program&apos;s TIME and FILT statements are not used (Settings in source is Off)</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>掃引範囲のどの周波数でも値が有限でない</source>
        <translation>no frequency of the sweep gives a finite value</translation>
    </message>
    <message>
        <source>掃引範囲で H の変化が速すぎ、読み取り値の探索で追えない</source>
        <translation>H changes too fast over the sweep for the readings&apos; search to follow</translation>
    </message>
    <message>
        <source>掃引範囲でゲインが 0 dB を横切らない</source>
        <translation>the gain does not cross 0 dB within the sweep</translation>
    </message>
    <message>
        <source>掃引範囲の一区間でゲインが 0 dB のまま (ループゲイン 1) で、交差周波数が一つに決まらない</source>
        <translation>the gain stays at 0 dB (loop gain 1) over a stretch of the sweep, so there is no single crossover frequency</translation>
    </message>
    <message>
        <source>掃引範囲で位相が -180° を横切らない</source>
        <translation>the phase does not cross −180° within the sweep</translation>
    </message>
    <message>
        <source>s→0 でゲインが有限の値に収束しない</source>
        <translation>the gain has no finite limit as s→0</translation>
    </message>
    <message>
        <source>s = 0 でのゲインが 0</source>
        <translation>the gain at s = 0 is 0</translation>
    </message>
    <message>
        <source>掃引の始点ですでにゲインが s = 0 での値より 3 dB 以上低い</source>
        <translation>the gain is already 3 dB or more below its value at s = 0 at the start of the sweep</translation>
    </message>
    <message>
        <source>掃引範囲でゲインが s = 0 での値より 3 dB 下がらない</source>
        <translation>the gain does not fall 3 dB below its value at s = 0 within the sweep</translation>
    </message>
    <message>
        <source>掃引範囲の内側にゲインの極大がない</source>
        <translation>the gain has no maximum inside the sweep</translation>
    </message>
    <message>
        <source>s→0 で s F(s) が有限の値に収束しない</source>
        <translation>s F(s) has no finite limit as s→0</translation>
    </message>
    <message>
        <source>応答を測る基準となる最終値がない</source>
        <translation>there is no final value to measure the response against</translation>
    </message>
    <message>
        <source>最終値が 0 のため、応答を最終値に対して測れない</source>
        <translation>the final value is 0, so the response cannot be measured against it</translation>
    </message>
    <message>
        <source>応答が最終値の 10 % 以上から始まる</source>
        <translation>the response starts at 10 % of the final value or more</translation>
    </message>
    <message>
        <source>時間範囲内で応答が最終値の 10 % に達しない</source>
        <translation>the response does not reach 10 % of the final value within the time range</translation>
    </message>
    <message>
        <source>時間範囲内で応答が最終値の 90 % に達しない</source>
        <translation>the response does not reach 90 % of the final value within the time range</translation>
    </message>
    <message>
        <source>時間範囲の終わりで応答が最終値の 2 % の範囲外にある</source>
        <translation>the response is outside 2 % of the final value at the end of the time range</translation>
    </message>
    <message>
        <source>応答が時間範囲の終わりまで s = 0 での s F(s) から離れ続けるため、最終値がない</source>
        <translation>the response stays away from s F(s) at s = 0 up to the end of the time range, so there is no final value</translation>
    </message>
    <message>
        <source>時間範囲の終わりでは逆変換で応答を求めきれない（誤差推定が不明）</source>
        <translation>the inversion cannot find the response at the end of the time range (the error estimate is unknown)</translation>
    </message>
    <message>
        <source>最大値が時間範囲の終わりにあるため、ピークではない</source>
        <translation>the maximum lies at the end of the time range, so it is no peak</translation>
    </message>
    <message>
        <source>応答が最終値を誤差推定より大きく上回らない</source>
        <translation>the response does not exceed the final value by more than the error estimate</translation>
    </message>
    <message>
        <source>応答が最終値の 2 % の範囲を最後に出る所で、誤差推定が最終値の 2 % 以上ある</source>
        <translation>where the response last leaves 2 % of the final value, the error estimate is 2 % of the final value or more</translation>
    </message>
    <message>
        <source>最大値の所では逆変換で応答を求めきれない</source>
        <translation>the inversion cannot find the response at the maximum</translation>
    </message>
    <message>
        <source>周回路のどの周波数でもループの値が有限でない</source>
        <translation>the loop has no finite value at any frequency of the contour</translation>
    </message>
    <message>
        <source>周回路が実軸を横切る ω = 0 でループの値が有限でない</source>
        <translation>the loop has no finite value at ω = 0, where the contour crosses the real axis</translation>
    </message>
    <message>
        <source>周回路の一部の周波数でループの値が有限でない</source>
        <translation>the loop has no finite value at some frequencies of the contour</translation>
    </message>
    <message>
        <source>曲線の回転が速すぎ、100000 点では追えない</source>
        <translation>the curve turns too fast to follow with 100000 points</translation>
    </message>
    <message>
        <source>隣り合う周波数の間で曲線が飛ぶ (周回路上の極または零点)</source>
        <translation>the curve jumps between neighbouring frequencies (a pole or zero on the contour)</translation>
    </message>
    <message>
        <source>曲線が -1 から 0.001 以内を通る</source>
        <translation>the curve passes within 0.001 of −1</translation>
    </message>
    <message>
        <source>回数が整数にならない: 範囲の終わりまでに曲線が極限の近くに戻らない (範囲を広げる)</source>
        <translation>the count is not a whole number: the curve does not come back near its limit by the end of the range (widen the range)</translation>
    </message>
    <message>
        <source>安定</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>不安定</source>
        <translation>unstable</translation>
    </message>
    <message>
        <source>判定できない</source>
        <translation>cannot be decided</translation>
    </message>
    <message>
        <source>閉ループの安定性</source>
        <translation>Closed-loop stability</translation>
    </message>
    <message>
        <source>注記</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>右半平面の遠方で |L(s)| が 0.5 を下回らない (厳密にプロパーでない) ため、極の探索範囲を限れない</source>
        <translation>|L(s)| does not fall below 0.5 far out in the right half-plane (not strictly proper), so the search for poles cannot be bounded</translation>
    </message>
    <message>
        <source>-1 の時計回りの周回数 N</source>
        <translation>Clockwise encirclements of −1, N</translation>
    </message>
    <message>
        <source>-1 からの最小距離 (1/Ms)</source>
        <translation>Least distance from −1 (1/Ms)</translation>
    </message>
    <message>
        <source>最小距離の周波数</source>
        <translation>Frequency of the least distance</translation>
    </message>
    <message>
        <source>開ループの不安定極の数 P (探索による)</source>
        <translation>Unstable open-loop poles P (by search)</translation>
    </message>
    <message>
        <source>閉ループの不安定極の数 Z = N + P</source>
        <translation>Unstable closed-loop poles Z = N + P</translation>
    </message>
    <message>
        <source>領域が空か有限でない</source>
        <translation>the region is empty or not finite</translation>
    </message>
    <message>
        <source>探索が評価回数の上限に達した</source>
        <translation>the search reached its cap on evaluations</translation>
    </message>
    <message>
        <source>境界を動かしても関数の値が有限でない</source>
        <translation>the function has no finite value even with the boundary moved</translation>
    </message>
    <message>
        <source>領域が分岐線を横切る: 関数の値が線を挟んで飛ぶため数えられない。片側の領域を探索すること</source>
        <translation>the region crosses a branch cut: the function jumps across it, so it cannot be counted. Search a region on one side</translation>
    </message>
    <message>
        <source>境界を動かしても関数の偏角の変化が速すぎて追えない</source>
        <translation>the function&apos;s argument changes too fast to follow even with the boundary moved</translation>
    </message>
    <message>
        <source>関数が領域全体で 0 のため零点を数えられない</source>
        <translation>the function is 0 over the whole region, so its zeros cannot be counted</translation>
    </message>
    <message>
        <source>探索が中止された</source>
        <translation>the search was stopped</translation>
    </message>
    <message>
        <source>右半平面の遠方で |L(s)| が 0.5 より小さくならず (厳密にプロパーでないループ)、閉ループ極の探索範囲を限れない</source>
        <translation>|L(s)| does not fall below 0.5 far out in the right half-plane (a loop that is not strictly proper), so the search for closed-loop poles cannot be bounded</translation>
    </message>
    <message>
        <source>不安定な閉ループ極</source>
        <translation>Unstable closed-loop pole</translation>
    </message>
    <message>
        <source>ゲイン交差周波数</source>
        <translation>Gain crossover frequency</translation>
    </message>
    <message>
        <source>位相余裕</source>
        <translation>Phase margin</translation>
    </message>
    <message>
        <source>位相交差周波数</source>
        <translation>Phase crossover frequency</translation>
    </message>
    <message>
        <source>ゲイン余裕</source>
        <translation>Gain margin</translation>
    </message>
    <message>
        <source>帯域幅 (-3dB)</source>
        <translation>Bandwidth (−3 dB)</translation>
    </message>
    <message>
        <source>ピークゲイン</source>
        <translation>Peak gain</translation>
    </message>
    <message>
        <source>ピーク周波数</source>
        <translation>Peak frequency</translation>
    </message>
    <message>
        <source>むだ時間余裕 [sec]</source>
        <translation>Delay margin [sec]</translation>
    </message>
    <message>
        <source>最終値 (s→0 の s·F(s))</source>
        <translation>Final value (s·F(s) as s→0)</translation>
    </message>
    <message>
        <source>立ち上がり時間 10-90% [sec]</source>
        <translation>Rise time 10-90% [sec]</translation>
    </message>
    <message>
        <source>オーバーシュート [%]</source>
        <translation>Overshoot [%]</translation>
    </message>
    <message>
        <source>ピーク時間 [sec]</source>
        <translation>Peak time [sec]</translation>
    </message>
    <message>
        <source>整定時間 2% [sec]</source>
        <translation>Settling time 2% [sec]</translation>
    </message>
    <message>
        <source>FILT 誤差推定の最大値</source>
        <translation>Largest FILT error estimate</translation>
    </message>
    <message>
        <source>読み取り値</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>備考</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>読み取り値は s だけで値が決まるプログラムにだけ取ります。このプログラムは以前の評価で残った値を読みます</source>
        <translation>Readings are taken only for a program whose value depends on s alone. This program reads values left by an earlier evaluation</translation>
    </message>
    <message>
        <source>虚軸上の極を右に避け、s = %1 + j omega の経路で評価</source>
        <translation>evaluated along s = %1 + j omega, which passes the poles on the imaginary axis on their right</translation>
    </message>
    <message>
        <source>指定の開ループ不安定極の数 P = %1 は、探索で虚軸の右に見つけた %2 個と異なる</source>
        <translation>the given number of unstable open-loop poles, P = %1, differs from the %2 the search finds right of the imaginary axis</translation>
    </message>
    <message>
        <source>探索で虚軸上または虚軸の右に見つけた閉ループの極: %1 個</source>
        <translation>closed-loop poles the search finds on or right of the imaginary axis: %1</translation>
    </message>
    <message>
        <source>右半平面の閉ループ極 %1 個。余裕は安定なループでのみ不安定までの距離を表す</source>
        <translation>closed-loop poles in the right half-plane: %1. Margins measure the distance to instability only for a stable loop</translation>
    </message>
    <message>
        <source>重複度 %1</source>
        <translation>multiplicity %1</translation>
    </message>
    <message>
        <source>閉ループが不安定で、むだ時間余裕は安定なループでのみ不安定までの距離を表す</source>
        <translation>the closed loop is unstable, and a delay margin measures the distance to instability only for a stable loop</translation>
    </message>
    <message>
        <source>閉ループの安定性を判定できず、むだ時間余裕は安定なループでのみ与える</source>
        <translation>the closed loop&apos;s stability cannot be decided, and a delay margin is given only for a stable loop</translation>
    </message>
    <message>
        <source>誤差推定が不明な時刻があり、そこでは逆変換で応答を求めきれない</source>
        <translation>the error estimate is unknown at some times, where the inversion cannot resolve the response</translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>解析中 %p%</source>
        <translation>Analysing %p%</translation>
    </message>
    <message>
        <source>解析を中止します (Esc)</source>
        <translation>Stop the analysis (Esc)</translation>
    </message>
</context>
<context>
    <name>SPlaneWindow</name>
    <message>
        <source>根軌跡</source>
        <translation>Root Locus</translation>
    </message>
    <message>
        <source>極・零点配置</source>
        <translation>Pole-Zero Map</translation>
    </message>
    <message>
        <source>閉ループ極</source>
        <translation>Closed-Loop Poles</translation>
    </message>
    <message>
        <source>減衰比の線と ωn の円弧</source>
        <translation>Damping-ratio lines and ωn arcs</translation>
    </message>
    <message>
        <source>探索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>グラフをコピー</source>
        <translation>Copy Graph</translation>
    </message>
    <message>
        <source>領域は Re 最小 &lt; Re 最大、Im 最小 &lt; Im 最大 の有限な数で与えます</source>
        <translation>Give the region as finite numbers with Re min &lt; Re max and Im min &lt; Im max</translation>
    </message>
    <message>
        <source>探索中 ...</source>
        <translation>Searching ...</translation>
    </message>
    <message>
        <source>探索を中止しました</source>
        <translation>Search stopped</translation>
    </message>
    <message>
        <source>探索できません: </source>
        <translation>Cannot search: </translation>
    </message>
    <message>
        <source>%1 個の値 (うち %2 個は枝の飛びを埋めるため追加)、枝 %3 本、虚軸との交点 %4 個</source>
        <translation>%1 values (%2 of them added to fill a branch&apos;s jump), %3 branches, %4 imaginary-axis crossings</translation>
    </message>
    <message>
        <source>閉ループ: 安定</source>
        <translation>Closed loop: stable</translation>
    </message>
    <message>
        <source>閉ループ: 不安定</source>
        <translation>Closed loop: unstable</translation>
    </message>
    <message>
        <source>閉ループ: 判定できない</source>
        <translation>Closed loop: cannot decide</translation>
    </message>
    <message>
        <source>極の CSV ...</source>
        <translation>Poles as CSV...</translation>
    </message>
    <message>
        <source>極を CSV で保存</source>
        <translation>Save Poles as CSV</translation>
    </message>
    <message>
        <source>零点の CSV ...</source>
        <translation>Zeros as CSV...</translation>
    </message>
    <message>
        <source>零点を CSV で保存</source>
        <translation>Save Zeros as CSV</translation>
    </message>
    <message>
        <source>根軌跡の CSV ...</source>
        <translation>Root Locus as CSV...</translation>
    </message>
    <message>
        <source>根軌跡を CSV で保存</source>
        <translation>Save Root Locus as CSV</translation>
    </message>
    <message>
        <source>グラフを保存 ...</source>
        <translation>Save Graph...</translation>
    </message>
    <message>
        <source>CSV で保存</source>
        <translation>Save as CSV</translation>
    </message>
</context>
<context>
    <name>UnsavedEdits</name>
    <message>
        <source>作業中のプログラムソースは変更されています。変更を保存しますか?</source>
        <translation>The program source has been changed. Save the changes?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UserToolbars</name>
    <message>
        <source>ユーザー ツール バー %1</source>
        <translation>User Toolbar %1</translation>
    </message>
</context>
</TS>
