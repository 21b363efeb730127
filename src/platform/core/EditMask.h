#pragma once
#include <QChar>
#include <QString>
#include <vector>

// The edit masks of fields and masked edits, written "mask;save;blank" as the system
// stores them ("!99/99/9999;1;_", "99.999.999/9999-99;0;_", "00000-000;0;_"):
//   mask   0 required digit, 9 optional digit, # optional digit or sign, L/l required/optional
//          letter, A/a required/optional letter or digit, C/c required/optional character,
//          > upper case, < lower case, <> no case change, \x the literal x, _ a space,
//          ! (trim leading blanks) ignored; everything else is a literal.
//   save   "0" stores the value without the literals; anything else, or nothing, keeps them.
//   blank  the character shown in unfilled places; "_" when missing.
class EditMask {
public:
    explicit EditMask(const QString& mask);

    const QString& mask() const { return m_mask; }
    // For QLineEdit::setInputMask: "99/99/9999" becomes "00/00/0000;_"; empty for no mask.
    const QString& inputMask() const { return m_inputMask; }
    bool savesLiterals() const { return m_savesLiterals; }
    QChar blank() const { return m_blank; }

    // The text a field stores from an edit's display text (QLineEdit::displayText(), blanks
    // in their places): unfilled places are dropped and the literals are kept or dropped as
    // the mask says. A text typed without its literals is read in place all the same.
    QString textToSave(const QString& displayText) const;

private:
    struct Place {
        bool literal;
        QChar character;  // a literal's character
    };

    void translate(const QString& maskSection);
    void addInput(QChar qtMaskCharacter);
    void addLiteral(QChar literal);

    QString m_mask;
    QString m_inputMask;
    bool m_savesLiterals = true;
    QChar m_blank = u'_';
    std::vector<Place> m_places;
};
