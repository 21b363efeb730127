/*
 * Translates a stored edit mask into a Qt input mask and turns the edit's display text back into
 * the text to store. The constructor splits the mask, reads the save and blank settings, and lets
 * translate build m_inputMask and m_places side by side. textToSave later walks m_places against
 * the display text, so every input or literal position needs exactly one place.
 */
#include "platform/core/EditMask.h"

#include <QStringList>

namespace {

// Splits at the ";" that a backslash does not escape.
QStringList splitSections(const QString& mask) {
    QStringList sections(QString{});
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask[i] == u';') {
            sections.append(QString{});
            continue;
        }
        sections.last() += mask[i];
        // Keeps the backslash with its character, so an escaped ";" does not split and translate
        // still sees the escape.
        if (mask[i] == u'\\' && i + 1 < mask.size()) sections.last() += mask[++i];
    }
    return sections;
}

// Characters with a meaning in a Qt input mask: as literals they need a backslash.
bool isQtMaskCharacter(QChar c) { return QStringView(u"AaNnXx90Dd#HhBb<>!\\[]{}").contains(c); }

}  // namespace

EditMask::EditMask(const QString& mask) : m_mask(mask) {
    const QStringList sections = splitSections(mask);
    if (sections.size() > 1 && !sections[1].isEmpty()) m_savesLiterals = sections[1][0] != u'0';
    if (sections.size() > 2 && !sections[2].isEmpty()) m_blank = sections[2][0];
    translate(sections[0]);
    // Without places no blank suffix is added, so an empty mask stays empty.
    if (!m_places.empty()) m_inputMask += u';' + QString(m_blank);
}

void EditMask::translate(const QString& maskSection) {
    for (qsizetype i = 0; i < maskSection.size(); ++i) {
        const QChar c = maskSection[i];
        const QChar next = i + 1 < maskSection.size() ? maskSection[i + 1] : QChar();
        if (c == u'\\' && !next.isNull()) {
            addLiteral(next);
            ++i;
        } else if (c == u'<' && next == u'>') {
            // The pair is tested before the single signs, which would otherwise switch to lower
            // and then upper case.
            m_inputMask += u'!';
            ++i;
        } else if (c == u'>' || c == u'<') {
            m_inputMask += c;
        } else if (c == u'!') {
            // Trims leading blanks in the original edit; a Qt mask has no such switch.
        } else if (c == u'_') {
            addLiteral(u' ');
        } else {
            const qsizetype kind = QStringView(u"0#9LlAaCc").indexOf(c);
            // Both strings are matched by index: "0" becomes Qt's required "9", and "9" its
            // optional "0".
            if (kind < 0) addLiteral(c);
            else addInput(QStringView(u"9#0AaNnXx")[kind]);
        }
    }
}

void EditMask::addInput(QChar qtMaskCharacter) {
    m_places.push_back({false, {}});
    m_inputMask += qtMaskCharacter;
}

void EditMask::addLiteral(QChar literal) {
    m_places.push_back({true, literal});
    // The backslash goes only into the Qt mask; on display the literal takes one position.
    if (isQtMaskCharacter(literal)) m_inputMask += u'\\';
    m_inputMask += literal;
}

QString EditMask::textToSave(const QString& displayText) const {
    if (m_places.empty()) return displayText;
    QString text;
    qsizetype pos = 0;
    for (const Place& place : m_places) {
        if (pos >= displayText.size()) break;
        if (place.literal) {
            // A literal missing from the text consumes nothing: "31122024" under "99/99/9999"
            // still gives "31/12/2024" when literals are saved.
            if (displayText[pos] == place.character) ++pos;
            if (m_savesLiterals) text += place.character;
        } else {
            if (displayText[pos] != m_blank) text += displayText[pos];
            ++pos;
        }
    }
    return text;
}
