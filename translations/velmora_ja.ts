<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>MIT ライセンスで公開されています。</translation>
    </message>
</context>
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
    <name>Window1</name>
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
</context>
</TS>
