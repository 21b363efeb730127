/*
 * Checks that EditMask turns a mask of the form "mask;save;blank" into a QLineEdit input mask, and
 * then turns what the edit shows into the text to store. The first test follows a typed text
 * through a real edit to its saved form; the second covers sections left empty or out.
 */
#include "platform/core/EditMask.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Each mask drives a real QLineEdit: what the user types (digits only, or with the
// literals) must show as the original edit shows it and be saved as the field saves it.
TEST(EditMask, DrivesAQLineEditAndSavesAsTheMaskSays) {
    struct Case {
        const char* mask;
        const char* inputMask;
        bool savesLiterals;
        const char* typed;
        const char* shown;
        const char* saved;
    };
    // The digit symbols trade places: 9, an optional digit in the mask, becomes Qt's 0, and 0, a
    // required digit, becomes Qt's 9. The leading "!" is dropped.
    const Case cases[] = {
        {"!99/99/9999;1;_", "00/00/0000;_", true, "25122024", "25/12/2024", "25/12/2024"},
        {"!99/99/9999;1;_", "00/00/0000;_", true, "2512", "25/12/____", "25/12/"},
        {"99.999.999/9999-99;0;_", "00.000.000/0000-00;_", false, "12345678000199", "12.345.678/0001-99",
         "12345678000199"},
        {"999.999.999-99;0;_", "000.000.000-00;_", false, "123.456.789-09", "123.456.789-09", "12345678909"},
        {"00000-000;0;_", "99999-999;_", false, "01310100", "01310-100", "01310100"},
        {"00000-000;0;_", "99999-999;_", false, "01310", "01310-___", "01310"},
        {"!99/99/0000;0;", "00/00/9999;_", false, "05032024", "05/03/2024", "05032024"},
        // Literals that are mask characters to Qt keep their meaning as literals.
        {"99h99;1;_", "00\\h00;_", true, "1230", "12h30", "12h30"},
        {">LLL-0A00;0;*", ">AAA-9N99;*", false, "abc1d23", "ABC-1D23", "ABC1D23"},
        {"\\(99\\) 0000-0000;0; ", "(00) 9999-9999; ", false, "4433221100", "(44) 3322-1100", "4433221100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " typed " + c.typed);
        const EditMask mask(QString::fromUtf8(c.mask));
        EXPECT_EQ(mask.inputMask(), QString::fromUtf8(c.inputMask));
        EXPECT_EQ(mask.savesLiterals(), c.savesLiterals);

        QLineEdit edit;
        // The input mask goes in before the text, so that setText lays the typed characters into
        // its positions.
        edit.setInputMask(mask.inputMask());
        edit.setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(edit.displayText(), QString::fromUtf8(c.shown));
        // Blanks never reach the saved text. With save section 1 the literals stay, so
        // "25/12/____" is stored as "25/12/"; with 0 they go too, and "01310-___" becomes "01310".
        EXPECT_EQ(mask.textToSave(edit.displayText()), QString::fromUtf8(c.saved));
    }
}

TEST(EditMask, ReadsSaveAndBlankSections) {
    EXPECT_EQ(EditMask("!99/99/9999;1;_").blank(), u'_');
    EXPECT_EQ(EditMask("00000-000;0;*").blank(), u'*');
    // An empty blank section falls back to the underscore, and an empty or absent save section
    // keeps the literals.
    EXPECT_EQ(EditMask("00000-000;0;").blank(), u'_');
    EXPECT_TRUE(EditMask("00000-000").savesLiterals());
    EXPECT_TRUE(EditMask("00000-000;;_").savesLiterals());

    // The braces matter: with QString() this line would declare a function. An empty mask has no
    // literals to strip, so text passes through unchanged.
    const EditMask none(QString{});
    EXPECT_TRUE(none.inputMask().isEmpty());
    EXPECT_EQ(none.textToSave("12/34"), u"12/34");
}

}  // namespace
