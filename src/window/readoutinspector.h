#pragma once

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

class QMenu;

namespace Platform {
class TextArea;
}

namespace Widgets {
class ReadoutField;
}

// Makes a code-point readout point at its area's text: hovering a code
// point shows what Unicode says of it, clicking one selects exactly that
// code point in the area (a lone combining mark included), and the context
// menu copies the code points in other notations. The readout's own text
// stays the bare hexadecimal line.
class ReadoutInspector : public QObject {
    Q_OBJECT

public:
    ReadoutInspector(Widgets::ReadoutField* field, Platform::TextArea* area, QObject* parent = nullptr);

    // A code point's text in a readout line, and where it stands.
    struct Token {
        std::int64_t start = 0;  // character offset in the line
        std::int64_t end = 0;
        char32_t codePoint = 0;
    };
    // Returns the code points of a readout line with their places.
    static std::vector<Token> tokens(const std::string& line);
    // Returns the index of the token holding the character at position in
    // line, or -1 for a blank or a position outside the line.
    static int tokenAt(const std::string& line, std::int64_t character);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectCodePoint(std::int64_t character);
    void addCopyAs(QMenu* menu);
    std::vector<char32_t> codePointsToCopy() const;

    Widgets::ReadoutField* mField;
    Platform::TextArea* mArea;
};
