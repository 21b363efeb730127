// Texts measured by their characters' kept advances, shaped when they hold other characters
// or come near an edge, and cut with an ellipsis to fit.
#include "platform/widgets/TextWidth.h"

#include <QApplication>

#include <gtest/gtest.h>

TEST(TextWidth, MeasuresAndFitsTextsAsShapingDoes) {
    const QFont font = QApplication::font();
    const TextWidth widths(font, nullptr);
    const QFontMetricsF shaped(font);
    const QString texts[] = {QStringLiteral("Vaca Mansa"), QStringLiteral("1.380,10"), QStringLiteral("Reposição Ágil"),
                             QStringLiteral("Ωmega → Δ"), QString()};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const double exact = shaped.horizontalAdvance(text);
        EXPECT_NEAR(widths.width(text), exact, 0.05 * exact + 0.5);
        EXPECT_EQ(widths.quick(text) < 0, text.contains(QChar(0x03A9)));  // other characters are shaped

        EXPECT_EQ(widths.fitted(text, exact + 100), text);
        EXPECT_EQ(widths.fitted(text, exact), text);  // at the edge the text is shaped, and fits
        if (text.isEmpty()) continue;
        for (const double room : {exact * 0.98, exact / 2}) {
            const QString cut = widths.fitted(text, room);
            EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
            EXPECT_TRUE(text.startsWith(cut.chopped(1)));
            EXPECT_LE(shaped.horizontalAdvance(cut), room);
        }
    }
}
