<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>LocalizedMenu</name>
    <message>
        <source>LocalizedMenu.kFile</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>LocalizedMenu.kFileClose</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LocalizedMenu.kEdit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>LocalizedMenu.kCut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>LocalizedMenu.kCopy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>LocalizedMenu.kPaste</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>LocalizedMenu.kDelete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>LocalizedMenu.kSelectAll</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>LocalizedMenu.kFind</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>LocalizedMenu.kWindow</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>LocalizedMenu.kMinimize</source>
        <translation>しまう</translation>
    </message>
    <message>
        <source>LocalizedMenu.kZoom</source>
        <translation>拡大/縮小</translation>
    </message>
    <message>
        <source>LocalizedMenu.kBringAllToFront</source>
        <translation>すべてを手前に移動</translation>
    </message>
    <message>
        <source>LocalizedMenu.kHelp</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>LocalizedMenu.kLang</source>
        <translation>ja</translation>
    </message>
</context>
<context>
    <name>FindPrompt</name>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Using Velmora</source>
        <translation>Velmora の使い方</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>RegExPlume</name>
    <message>
        <source>RegExPlume.kAlert_Metacharacters</source>
        <translation>メタ文字 ^ $ \b は単独では使えません。</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>UsageReference</name>
    <message>
        <source>Using Velmora</source>
        <translation>Velmora の使い方</translation>
    </message>
    <message>
        <source>Type or paste text into the input area on the left, then press a form: the whole text appears in that form in the result area on the right.</source>
        <translation>左の入力領域にテキストを入力するか貼り付けてから、正規化形式のボタンを押します。テキスト全体がその形式に変換されて、右の結果領域に表示されます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC&lt;/b&gt; composes: a letter and its combining marks become one character where Unicode has one (e + U+0301 becomes é). &lt;b&gt;NFD&lt;/b&gt; decomposes: é becomes e and U+0301. &lt;b&gt;NFKC&lt;/b&gt; and &lt;b&gt;NFKD&lt;/b&gt; also replace compatibility characters by their plain equivalents (the ligature ﬁ becomes f and i, ① becomes 1) before composing or decomposing.</source>
        <translation>&lt;b&gt;NFC&lt;/b&gt; は合成します。Unicode に合成済みの文字があれば、文字と結合記号が 1 文字になります（e と U+0301 が é に）。&lt;b&gt;NFD&lt;/b&gt; は分解します（é が e と U+0301 に）。&lt;b&gt;NFKC&lt;/b&gt; と &lt;b&gt;NFKD&lt;/b&gt; は、合成・分解の前に互換文字を通常の文字に置き換えます（合字 ﬁ が f と i に、① が 1 に）。</translation>
    </message>
    <message>
        <source>Select text in either area to see its code points, in hexadecimal, in the line under that area: a decomposed é reads 0065 0301.</source>
        <translation>どちらかの領域でテキストを選択すると、その下の欄に選択範囲のコードポイントが 16 進数で表示されます。分解された é は 0065 0301 です。</translation>
    </message>
    <message>
        <source>In the entry field, type code points in hexadecimal separated by spaces (0041 30A, either letter case), then press Get Character to put those characters into the input area.</source>
        <translation>入力欄にコードポイントを 16 進数で空白区切りで入力し（0041 30A など。大文字・小文字は問いません）、Get Character を押すと、その文字が入力領域に入ります。</translation>
    </message>
    <message>
        <source>Keys: Return presses the form pressed last. Tab types a tab in the two areas; Ctrl+Tab and Ctrl+Shift+Tab move to the next or previous control, and Tab and Shift+Tab do elsewhere. Ctrl+F finds text in an area.</source>
        <translation>キー操作：Return キーは最後に押した形式のボタンを押します。2 つの領域では Tab キーでタブ文字が入り、Ctrl+Tab と Ctrl+Shift+Tab で次・前のコントロールに移動します。ほかの場所では Tab と Shift+Tab で移動します。Ctrl+F で領域内のテキストを検索します。</translation>
    </message>
    <message>
        <source>Show Invisibles (Ctrl+Shift+I, or an area&apos;s context menu) labels the characters that draw nothing or look like a space with their code points (200B, 00A0, FE0F) and names each line break at the end of its line (CR, LF, CRLF, NEL, LS, PS). The text itself never changes.</source>
        <translation>「不可視文字を表示」（Ctrl+Shift+I、または各領域のコンテキストメニュー）は、何も描かれない文字や空白のように見える文字にコードポイント（200B、00A0、FE0F）のラベルを付け、各行末にその改行の種類（CR、LF、CRLF、NEL、LS、PS）を表示します。テキスト自体は変わりません。</translation>
    </message>
    <message>
        <source>Rest the pointer on a character in either area, or on a code point in the line under an area, to see its name and properties. Click a code point in that line to select just that character; its context menu copies the code points in other notations (Copy As).</source>
        <translation>どちらかの領域の文字、または領域の下の欄のコードポイントにポインタを置くと、その名前と特性が表示されます。欄のコードポイントをクリックすると、その文字だけが選択されます。欄のコンテキストメニューでは、コードポイントを別の表記でコピーできます（形式を指定してコピー）。</translation>
    </message>
    <message>
        <source>After a form is pressed, the runs of text it changed are tinted in both areas. A tinted character&apos;s details say why it changed, and selecting inside a tinted run selects its counterpart in the other area.</source>
        <translation>正規化形式のボタンを押すと、変更された部分が両方の領域で色付けされます。色付けされた文字の詳細には変更の理由が表示され、色付けされた部分の中を選択すると、もう一方の領域の対応する部分が選択されます。</translation>
    </message>
    <message>
        <source>The line at the bottom of the window tells which forms the focused area&apos;s text is already in and counts its code points, characters, UTF-8 bytes and UTF-16 units. It also says whether the result is still the input&apos;s form and whether the two texts are identical or equivalent: paste a second text into the result area to compare two strings that look alike.</source>
        <translation>ウィンドウ下部の行には、フォーカスのある領域のテキストがすでにどの正規化形式になっているかと、コードポイント数、文字数、UTF-8 バイト数、UTF-16 単位数が表示されます。また、結果がまだ入力の正規化形式のままか、2 つのテキストが同一か等価かも表示されます。見た目が同じ 2 つの文字列を比べるには、2 つ目のテキストを結果領域に貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Code points to enter</source>
        <translation>入力するコードポイント</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Get Character</source>
        <translation>文字を取得</translation>
    </message>
    <message>
        <source>Hexadecimal code points separated by spaces, such as 0065 0301</source>
        <translation>空白で区切った 16 進数のコードポイント（例: 0065 0301）</translation>
    </message>
    <message>
        <source>Replaces the target text with the characters of the code points entered</source>
        <translation>対象のテキストを、入力したコードポイントの文字に置き換えます</translation>
    </message>
    <message>
        <source>Shows the whole target text in %1 in the result area</source>
        <translation>対象のテキスト全体を %1 に変換して結果領域に表示します</translation>
    </message>
    <message>
        <source>The font of the target and result texts</source>
        <translation>対象と結果のテキストのフォント</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>変換後</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Target code points</source>
        <translation>対象のコードポイント</translation>
    </message>
    <message>
        <source>Result code points</source>
        <translation>結果のコードポイント</translation>
    </message>
    <message>
        <source>Show Invisibles</source>
        <translation>不可視文字を表示</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Shows text in the four Unicode normalization forms, and what each form changes.</source>
        <translation>テキストを Unicode の4つの正規化形式で表示し、各形式が何を変えるかを示します。</translation>
    </message>
    <message>
        <source>Unicode %1 character data</source>
        <translation>Unicode %1 文字データ</translation>
    </message>
    <message>
        <source>ICU %1</source>
        <translation>ICU %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>MIT ライセンスで公開されています。</translation>
    </message>
</context>
<context>
    <name>FormStatusLine</name>
    <message>
        <source>Target</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>%1 code points, %2 characters, %3 UTF-8 bytes, %4 UTF-16 units</source>
        <translation>%1 コードポイント、%2 文字、UTF-8 %3 バイト、UTF-16 %4 単位</translation>
    </message>
    <message>
        <source>Result = %1 of Target</source>
        <translation>結果 = 対象の %1</translation>
    </message>
    <message>
        <source>Result is out of date</source>
        <translation>結果は古くなっています</translation>
    </message>
    <message>
        <source>Target and Result are identical</source>
        <translation>対象と結果は同一です</translation>
    </message>
    <message>
        <source>Target and Result are canonically equivalent</source>
        <translation>対象と結果は正準等価です</translation>
    </message>
    <message>
        <source>Target and Result are compatibility equivalent</source>
        <translation>対象と結果は互換等価です</translation>
    </message>
    <message>
        <source>Target and Result are not equivalent</source>
        <translation>対象と結果は等価ではありません</translation>
    </message>
</context>
<context>
    <name>InspectorWords</name>
    <message>
        <source>Alias</source>
        <translation>別名</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>一般カテゴリ</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>用字</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Combining class</source>
        <translation>結合クラス</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>分解</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>canonical</source>
        <translation>正準</translation>
    </message>
    <message>
        <source>Quick check</source>
        <translation>クイックチェック</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>Excluded from composition</source>
        <translation>合成から除外</translation>
    </message>
    <message>
        <source>decomposed (canonical)</source>
        <translation>分解（正準）</translation>
    </message>
    <message>
        <source>compatibility mapping</source>
        <translation>互換マッピング</translation>
    </message>
    <message>
        <source>reordered by combining class</source>
        <translation>結合クラスで並べ替え</translation>
    </message>
    <message>
        <source>composed</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>composition excluded</source>
        <translation>合成除外</translation>
    </message>
    <message>
        <source>Hangul syllable decomposed</source>
        <translation>ハングル音節を分解</translation>
    </message>
    <message>
        <source>Hangul syllable composed</source>
        <translation>ハングル音節を合成</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>変更: %1</translation>
    </message>
    <message>
        <source>Also in this character:</source>
        <translation>この文字に含まれるほかのコードポイント:</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… ほか %1 個</translation>
    </message>
    <message>
        <source>UTF-8 bytes (65 CC 81)</source>
        <translation>UTF-8 バイト (65 CC 81)</translation>
    </message>
    <message>
        <source>UTF-16 units (0065 0301)</source>
        <translation>UTF-16 単位 (0065 0301)</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>ReadoutInspector</name>
    <message>
        <source>Copy As</source>
        <translation>形式を指定してコピー</translation>
    </message>
</context>
</TS>
