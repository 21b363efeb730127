// The data grid on a shown window: cells and the dataset in step, refused text kept with
// one message, the current row followed both ways, Enter moving on, per-row editing,
// check, lookup and button columns, multi-selection and cell colours.
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A shown, active window holding the grid.
class GridWindow {
public:
    // The grid is a child of the window, which deletes it; the raw pointer is valid as long as the
    // window lives. The fixed size keeps the few rows of most tests in view, which the clicks on
    // cells rely on.
    GridWindow() {
        auto* layout = new QVBoxLayout(&window);
        grid = new DBGrid(&window);
        layout->addWidget(grid);
        window.resize(640, 260);
    }
    // Waits until the window is active, since keyboard focus reaches the grid and its editors only
    // in an active window. Columns may be added before or after this call; the tests do both.
    void show() {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }

    // Finds the model column by its field's name. The result of the search is used without a
    // check, so the field must have a column in the grid. Where two columns show the same field,
    // as abate does in one test, this gives the first and the second is reached by its position.
    QModelIndex cell(int row, const QString& field) const {
        return grid->datasetModel()->index(row, grid->columnByField(field)->index());
    }
    QString text(int row, const QString& field) const { return cell(row, field).data().toString(); }
    // Mouse events go to the viewport because visualRect answers in its coordinates. The cell has
    // to be scrolled into view, or its centre lies outside the viewport.
    void click(const QModelIndex& index, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->visualRect(index).center());
    }
    // Opens the cell's editor and types into it, without leaving it.
    QLineEdit* type(const QModelIndex& index, const QString& text) {
        // Making the cell current first also moves the dataset to its row, so the typed text
        // belongs to that record. The result is null when no editor opened or when it is not a
        // line edit, as with a lookup column's combo; callers assert on it before they type more.
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
        if (!editor) return nullptr;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return editor;
    }
    // (row, column) of the current cell.
    QPoint current() const { return {grid->currentIndex().row(), grid->currentIndex().column()}; }

    QWidget window;
    DBGrid* grid = nullptr;
};

// ---- over a table of the test's database --------------------------------------------------

class GridTest : public ::testing::Test {
protected:
    // Runs once for the whole suite and leaves a table that is already there alone; the rows are
    // put back before each test instead. The grant lets the zorve_user role work on a table that
    // the administrator created.
    static void SetUpTestSuite() {
        TestDatabase::instance().adminExec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS zorve.teste_grade ("
            " id numeric(10) PRIMARY KEY, nome varchar(40), peso numeric(15,2), abate timestamp(0));"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON zorve.teste_grade TO zorve_user"));
    }

    // The tests commit changes, so the rows are written anew each time. Ids 1 to 4 match the
    // record numbers, which count from 1, while grid rows count from 0: Garrote is id 3, record 3
    // and row 2. Its null weight and date serve the tests of empty cells.
    void SetUp() override {
        TestDatabase::instance().adminExec(QStringLiteral(
            "DELETE FROM zorve.teste_grade;"
            "INSERT INTO zorve.teste_grade VALUES"
            " (1, 'Boi Bravo', 512.35, '2024-03-01 00:00:00'), (2, 'Novilha', 1380.10, '2024-03-02 00:00:00'),"
            " (3, 'Garrote', NULL, NULL), (4, 'Vaca Mansa', 401.00, '2024-03-04 00:00:00')"));
        conn = TestDatabase::instance().connect(TestDatabase::instance().userA());
        database.attach(conn);
        animals.setUpdateObject(&updates);
        animals.setKeyFields(QStringLiteral("id"));
        animals.open();
        source.setDataset(&animals);

        // The order of these calls gives the column numbers the tests use: id 0, nome 1, peso 2
        // and abate 3. Columns that a test adds itself start at 4.
        w.grid->setDataSource(&source);
        w.grid->addColumn(QStringLiteral("id"), QStringLiteral("Código"), 60).setReadOnly(true);
        w.grid->addColumn(QStringLiteral("nome"), QStringLiteral("Nome"), 160);
        w.grid->addColumn(QStringLiteral("peso"), QStringLiteral("Peso"), 100).setDisplayFormat(QStringLiteral("#,##0.00"));
        w.grid->addColumn(QStringLiteral("abate"), QStringLiteral("Abate"));
        w.show();
    }
    // The handler outlives a test unless it is taken away here. The query closes before its
    // database, and the connection goes last: the test opened it and attached it, so the test also
    // finishes it.
    void TearDown() override {
        setExceptionHandler(nullptr);
        animals.close();
        database.close();
        PQfinish(conn);
    }

    QString stored(const QString& sql) { return TestDatabase::instance().adminValue(sql); }
    // Gives the field of the dataset's current row, not of a grid row. A test has to move to the
    // row it means before it reads or writes through this.
    db::Field& field(const char* name) { return animals.fieldByName(QString::fromLatin1(name)); }

    PGconn* conn = nullptr;
    db::Database database;
    db::Query animals{database, {QStringLiteral("SELECT id, nome, peso, abate FROM zorve.teste_grade ORDER BY id")},
                      QStringLiteral("Animais")};
    db::UpdateSql updates{
        {QStringLiteral("UPDATE zorve.teste_grade SET nome = :nome, peso = :peso, abate = :abate WHERE id = :OLD_id")},
        {},
        {}};
    db::DataSource source;
    // Declared last and so destroyed first: the grid goes before the source, and the source before
    // the query and the database they show.
    GridWindow w;
};

TEST_F(GridTest, CellsShowFieldsThroughTheirFormats) {
    w.grid->addColumn(QStringLiteral("abate"), QStringLiteral("Abate curto")).setDisplayFormat(QStringLiteral("dd/mm/yy"));
    field("peso").setDisplayFormat(QStringLiteral("0.0"));  // the column's own format wins

    // The comma is the decimal separator and the point groups thousands. The column's format gives
    // two places, 512,35, where the field's own 0.0 would leave one. Further down, the null weight
    // of row 2 gives an empty text, not a zero.
    EXPECT_EQ(w.text(0, QStringLiteral("peso")), QStringLiteral("512,35"));
    EXPECT_EQ(w.text(1, QStringLiteral("peso")), QStringLiteral("1.380,10"));
    EXPECT_EQ(w.text(2, QStringLiteral("peso")), QString());
    EXPECT_EQ(w.text(0, QStringLiteral("abate")), QStringLiteral("01/03/2024"));
    // Column 4 is the second one over abate. It shows a two-digit year while column 3 keeps the
    // full one, so the format belongs to the column and not to the field they share.
    EXPECT_EQ(w.grid->datasetModel()->cellText(0, w.grid->column(4)), QStringLiteral("01/03/24"));
    EXPECT_EQ(w.text(0, QStringLiteral("id")), QStringLiteral("1"));

    // The role packs horizontal and vertical alignment into one number; the mask keeps the
    // horizontal part so that the comparison does not depend on the vertical one.
    const auto alignment = [&](const char* f) {
        return Qt::Alignment(w.cell(0, QString::fromLatin1(f)).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment("peso"), Qt::AlignRight);
    EXPECT_EQ(alignment("id"), Qt::AlignRight);
    EXPECT_EQ(alignment("nome"), Qt::AlignLeft);
    EXPECT_EQ(w.grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
}

TEST_F(GridTest, WithoutDeclaredColumnsEveryVisibleFieldIsShown) {
    db::Query any(database, {QStringLiteral("SELECT id AS \"Código\", nome FROM zorve.teste_grade ORDER BY id")});
    any.open();
    any.fieldByName(QStringLiteral("nome")).setDisplayLabel(QStringLiteral("Nome"));
    db::DataSource anySource(&any);
    DBGrid grid;
    grid.setDataSource(&anySource);
    // Reads the titles from the model at each call, so the same lambda shows the columns before
    // and after the query is opened with another statement.
    const auto titles = [&] {
        QStringList t;
        for (int c = 0; c < grid.columnCount(); ++c) t << grid.model()->headerData(c, Qt::Horizontal).toString();
        return t;
    };
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Código"), QStringLiteral("Nome")}));

    any.sql().setText(QStringLiteral("SELECT id, peso, nome FROM zorve.teste_grade ORDER BY id"));
    // Hidden before the query opens again with its new text: the setting has to survive the
    // opening, or nome would come back as a third column. The title id shows that a field without
    // a label goes by its name.
    any.fieldByName(QStringLiteral("nome")).setVisible(false);
    any.open();
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("id"), QStringLiteral("peso")}));
    // Row 1, column 1 is the weight of Novilha. Neither the field nor an undeclared column has a
    // format here, so the number has no thousands separator: 1380,10 and not 1.380,10.
    EXPECT_EQ(grid.model()->index(1, 1).data().toString(), QStringLiteral("1380,10"));
}

// Columns read whole: a width given too small for the title or the first rows' text grows,
// and the grid's spare width goes to its last column.
TEST_F(GridTest, ColumnsShowTheirWholeTitlesAndTextAndFillTheGrid) {
    // The columns add up to exactly the viewport's width when the last one takes what the others
    // leave: no gap on the right and no overflow.
    auto total = [this] {
        int width = 0;
        for (int c = 0; c < w.grid->columnCount(); ++c) width += w.grid->columnWidth(c);
        return width;
    };
    EXPECT_EQ(total(), w.grid->viewport()->width());

    const QFontMetrics titles = w.grid->horizontalHeader()->fontMetrics();
    // 20 and 10 pixels are too narrow on purpose. One column has a long title over short numbers,
    // the other a short title over long names, so each has a different reason to grow.
    w.grid->addColumn(QStringLiteral("peso"), QStringLiteral("Peso Fazenda Líquido"), 20);
    w.grid->addColumn(QStringLiteral("nome"), QStringLiteral("N"), 10);
    animals.close();
    animals.open();
    QApplication::processEvents();

    // The two columns just added are the last two, in the order they were added. The title is
    // measured with the header's font and the name with the grid's, since these may differ.
    const int pesoFazenda = w.grid->columnCount() - 2;
    const int nome = w.grid->columnCount() - 1;
    EXPECT_GE(w.grid->columnWidth(pesoFazenda), titles.horizontalAdvance(QStringLiteral("Peso Fazenda Líquido")));
    EXPECT_GE(w.grid->columnWidth(nome), w.grid->fontMetrics().horizontalAdvance(QStringLiteral("Vaca Mansa")));

}

// Columns are sized from the rows the grid shows: a grid made taller sizes them again for
// the rows it shows then, and a new font measures titles and texts anew.
TEST_F(GridTest, ColumnsFollowTheRowsShownAndTheFont) {
    const QString longest = QStringLiteral("Novilha Precoce de Reposição");
    const QString title = QStringLiteral("Número do Animal no Lote");
    // One row alone has the long name: number 40, which is row 39 in the grid. The second column
    // gets the long title, and the column fim stands last to take the spare width, so the first
    // two are not wide merely because they were stretched.
    db::Query many(database, {QStringLiteral("SELECT CASE WHEN n = 40 THEN '%1' ELSE 'Boi' END AS nome, n AS \"%2\", 0 AS fim"
                                             " FROM generate_series(1, 60) n ORDER BY n").arg(longest, title)});
    many.open();
    db::DataSource manySource(&many);
    GridWindow g;
    g.window.resize(640, 120);
    g.show();
    g.grid->setDataSource(&manySource);
    ASSERT_LT(g.grid->rowAt(g.grid->viewport()->height() - 1), 40);

    g.window.resize(640, 1400);
    QApplication::processEvents();
    // rowAt gives -1 where no row lies. At the bottom edge that means the rows end above it, so
    // the long name is among those shown and has to count in the width.
    ASSERT_EQ(g.grid->rowAt(g.grid->viewport()->height() - 1), -1);  // every row shows
    EXPECT_GE(g.grid->columnWidth(0), g.grid->fontMetrics().horizontalAdvance(longest));

    // Half as large again, so widths measured with the old font would be too small for the same
    // texts. The query is opened again before the widths are read, and the header has to have
    // taken the grid's font as well.
    QFont bigger = g.grid->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
    g.grid->setFont(bigger);
    many.close();
    many.open();
    EXPECT_GE(g.grid->columnWidth(0), QFontMetrics(bigger).horizontalAdvance(longest));
    EXPECT_GE(g.grid->columnWidth(1), g.grid->horizontalHeader()->fontMetrics().horizontalAdvance(title));
    EXPECT_EQ(g.grid->horizontalHeader()->font(), bigger);
}

TEST_F(GridTest, CellAndDatasetEditTheSameFieldInStep) {
    // Typed in the grid: the field has it; Enter moves on within the row, still editing.
    QLineEdit* editor = w.type(w.cell(1, QStringLiteral("peso")), QStringLiteral("1.234,5"));
    ASSERT_TRUE(editor);
    // Typing alone has put the dataset in edit; the field gets the value when Enter is pressed, in
    // the next step.
    EXPECT_EQ(animals.state(), db::Dataset::State::Edit);
    QTest::keyClick(editor, Qt::Key_Return);
    // The field comes from a numeric(15,2) column, so 1.234,5 is read as 1234.5 and kept with two
    // places. Enter then goes from column 2 to column 3, abate, in the same row.
    EXPECT_EQ(field("peso").asDecimal().toString(), QStringLiteral("1234.50"));
    EXPECT_EQ(w.text(1, QStringLiteral("peso")), QStringLiteral("1.234,50"));
    EXPECT_EQ(w.current(), QPoint(1, 3));

    // Set in code while the cell is being edited: the editor shows it.
    editor = w.type(w.cell(1, QStringLiteral("nome")), QStringLiteral("Mimo"));
    ASSERT_TRUE(editor);
    field("nome").setAsString(QStringLiteral("Novilha Nova"));
    EXPECT_EQ(editor->text(), QStringLiteral("Novilha Nova"));

    // A post from code takes what the editor holds.
    QTest::keyClicks(editor, QStringLiteral(" II"));
    // No Enter comes before this post, so the text is still in the editor; the post has to collect
    // it or the stored name would lack the II. The row then goes to the server and is committed,
    // because stored() asks the server and not the dataset.
    animals.post();
    animals.applyUpdates();
    animals.commitUpdates();
    EXPECT_EQ(stored(QStringLiteral("SELECT nome || ' ' || peso FROM zorve.teste_grade WHERE id = 2")),
              QStringLiteral("Novilha Nova II 1234.50"));
}

TEST_F(GridTest, ACellTakesNoMoreThanTheFieldsSizeAndTheServerTakesIt) {
    QLineEdit* editor = w.type(w.cell(0, QStringLiteral("nome")), QString(45, u'a'));  // varchar(40)
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), QString(40, u'a'));
    // The text already fills the field's 40 characters. Without the selection there would be no
    // room for the paste; with it, the 4100 characters replace the old ones and the first 40 stay.
    editor->selectAll();
    editor->insert(QString(4100, u'b'));  // a paste
    QTest::keyClick(editor, Qt::Key_Return);
    // The cut text goes all the way to the varchar(40) column, which would refuse a longer one:
    // the editor's limit and the server's have to agree.
    animals.post();
    animals.applyUpdates();
    animals.commitUpdates();
    EXPECT_EQ(stored(QStringLiteral("SELECT nome FROM zorve.teste_grade WHERE id = 1")), QString(40, u'b'));
}

TEST_F(GridTest, RefusedTextStaysWithTheFocusAndOneMessage) {
    // Turns a failure that reaches the handler into an error dialog, which the scripted dialogs
    // then count. Each expectation is set before the action that causes the message.
    setExceptionHandler([](const std::exception_ptr& e) { Dialogs::error(QString::fromUtf8(exceptionText(e))); });
    const QString refusal = QStringLiteral("Peso: '12a' não é um número válido.");
    ScriptedDialogs dialogs;
    dialogs.expect(Dialogs::Kind::Error, refusal);

    QLineEdit* editor = w.type(w.cell(0, QStringLiteral("peso")), QStringLiteral("12a"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(dialogs.shown().size(), 1);
    // The same editor object is still in the cell: it was not closed and opened again, which would
    // lose the typed text. The field keeps 512.35, since the refused text did not reach it.
    EXPECT_EQ(w.grid->indexWidget(w.cell(0, QStringLiteral("peso"))), editor);
    EXPECT_EQ(editor->text(), QStringLiteral("12a"));
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(field("peso").asDecimal().toString(), QStringLiteral("512.35"));

    // Leaving for another row is one more attempt: one more message, and nothing moves.
    dialogs.expect(Dialogs::Kind::Error, refusal);
    w.click(w.cell(2, QStringLiteral("nome")));
    EXPECT_EQ(dialogs.shown().size(), 2);
    // The click was on row 2, yet the dataset and the grid both stay on row 0. If one of them
    // moved, the open editor would stand over another record than the one being edited.
    EXPECT_EQ(animals.currentRow(), 0);
    EXPECT_EQ(w.current().x(), 0);
    EXPECT_EQ(editor->text(), QStringLiteral("12a"));
    EXPECT_EQ(QApplication::focusWidget(), editor);

    // So is a post: it is refused and the row stays in edit.
    dialogs.expect(Dialogs::Kind::Error, refusal);
    // The message comes from the handler while the caller gets an Abort, which stops the code
    // after the post without telling the user twice.
    EXPECT_THROW(animals.post(), Abort);
    EXPECT_EQ(animals.state(), db::Dataset::State::Edit);

    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("13"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(field("peso").asDecimal().toString(), QStringLiteral("13.00"));
    // Still three messages, one for each refused attempt. The valid 13 is written without one and
    // becomes 13.00 through the field's two places.
    EXPECT_EQ(dialogs.shown().size(), 3);
}

TEST_F(GridTest, SelectingARowMovesTheDatasetAndTheReverse) {
    // Row 2 of the grid is record 3, and the Up key then gives record 2: the dataset follows the
    // mouse and the keyboard alike.
    w.click(w.cell(2, QStringLiteral("nome")));
    EXPECT_EQ(animals.recNo(), 3);
    QTest::keyClick(w.grid, Qt::Key_Up);
    EXPECT_EQ(animals.recNo(), 2);

    animals.last();
    // The dataset's move changes the row and leaves the column where the click had put it, at 1.
    // The selection and the mark in the row header follow to row 3.
    EXPECT_EQ(w.current(), QPoint(3, 1));
    EXPECT_EQ(w.grid->selectedRows(), std::vector<int>{3});
    EXPECT_TRUE(w.grid->isRowSelected(3));
    EXPECT_FALSE(w.grid->isRowSelected(2));
    EXPECT_EQ(w.grid->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("▶"));

    // A row the dataset refuses to leave keeps the grid where the dataset is.
    animals.beforeScroll = [](db::Dataset&) { throw Abort(); };
    // Both ways of leaving are tried, a click and a key. The Abort from beforeScroll stops the
    // dataset, and the grid has to go back to row 3 or it would mark a record that is not the
    // current one.
    w.click(w.cell(0, QStringLiteral("nome")));
    QTest::keyClick(w.grid, Qt::Key_Up);
    EXPECT_EQ(animals.recNo(), 4);
    EXPECT_EQ(w.current().x(), 3);
}

// A result read in pages shows its first page; scrolling to the end, or the dataset moving
// past the rows read, adds the next one without moving the view back.
TEST_F(GridTest, AResultReadInPagesGrowsAsTheUserScrolls) {
    db::Query many(database, {QStringLiteral("SELECT n AS id, 'Animal ' || n AS nome FROM generate_series(1, 350) n")});
    // Set before the opening, so that just the first page is read. A page has 100 rows here, as
    // the last name in it shows, and the 350 rows make three full pages and a half one.
    many.setFetchInPages(true);
    many.open();
    db::DataSource manySource(&many);
    GridWindow g;
    g.grid->setDataSource(&manySource);
    g.show();
    QAbstractItemModel* model = g.grid->model();
    EXPECT_EQ(model->rowCount(), db::Dataset::kPageRows);
    EXPECT_EQ(g.text(db::Dataset::kPageRows - 1, QStringLiteral("nome")), QStringLiteral("Animal 100"));

    QScrollBar* bar = g.grid->verticalScrollBar();
    // Reaching the end of the bar asks for the next page, which takes the model from 100 to 200
    // rows. The bar's value stays above 0: adding rows must not reset the model and throw the user
    // back to the top.
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 2 * db::Dataset::kPageRows);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(g.text(150, QStringLiteral("nome")), QStringLiteral("Animal 151"));

    // Record 200 is the last one read, so the next step needs a new page. It lands on record 201,
    // which is row 200, with 300 rows in the model.
    many.setRecNo(2 * db::Dataset::kPageRows);
    many.next();  // past the rows read: the dataset reads the next page and the grid follows
    EXPECT_EQ(model->rowCount(), 3 * db::Dataset::kPageRows);
    EXPECT_EQ(g.current().x(), 2 * db::Dataset::kPageRows);

    // Counting needs the whole result, so the dataset reads the last 50 rows here. The grid gets
    // them without scrolling and then has nothing more to fetch.
    EXPECT_EQ(many.recordCount(), 350);  // the whole result read by the dataset reaches the grid
    EXPECT_EQ(model->rowCount(), 350);
    EXPECT_FALSE(model->canFetchMore({}));
}

TEST_F(GridTest, TitleClickSignalsTheColumn) {
    QStringList clicked;
    QObject::connect(w.grid, &DBGrid::titleClicked, [&](const GridColumn& c) { clicked << c.fieldName(); });
    QHeaderView* titles = w.grid->horizontalHeader();
    // Column 2 is peso. The point is ten pixels inside its left edge, clear of the border between
    // two titles, where a press would start a resize.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(titles->sectionViewportPosition(2) + 10, titles->height() / 2));
    EXPECT_EQ(clicked, QStringList{QStringLiteral("peso")});
}

TEST_F(GridTest, CellStyleColoursRowsButNotTheSelection) {
    // The row to paint is seldom the current one, so its weight is read by row number, without
    // moving the dataset during a paint. Garrote, in row 2, is the one with a null weight.
    w.grid->setCellStyle([&](int row, const GridColumn&, CellStyle& style) {
        if (w.grid->valueAt(row, QStringLiteral("peso")).isNull()) style.background = Qt::yellow;
    });
    const auto colourAt = [&](int row) {
        const QImage image = w.grid->viewport()->grab().toImage();
        // Sixty pixels right of the centre is past the short, left-aligned name and still inside a
        // column of 160, so the pixel shows the background and not a letter.
        return image.pixelColor(w.grid->visualRect(w.cell(row, QStringLiteral("nome"))).center() + QPoint(60, 0));
    };
    EXPECT_EQ(colourAt(2), QColor(Qt::yellow));
    EXPECT_NE(colourAt(1), QColor(Qt::yellow));
    animals.setRecNo(3);
    EXPECT_NE(colourAt(2), QColor(Qt::yellow));  // the selected row shows the selection
}

// Cell texts are drawn where and as the grid's font draws them, at every paint (the grid
// keeps a text laid out from its second paint on) and after a value or the font changed.
TEST_F(GridTest, CellTextsAreDrawnAsTheFontDrawsThem) {
    // Paints the same text with a plain painter and compares every pixel of the text area. The row
    // must not be the selected one, because the expected picture uses the ordinary text colour.
    const auto drawnAsTheFontDraws = [&](int row, const char* name, const QString& text) {
        const QModelIndex index = w.cell(row, QString::fromLatin1(name));
        const Qt::Alignment alignment(index.data(Qt::TextAlignmentRole).toInt());
        // Two pictures are taken because a later paint may take another path than the first; both
        // have to match.
        const QImage before = w.grid->viewport()->grab().toImage();
        const QImage shown = w.grid->viewport()->grab().toImage();
        // The space that Qt's item views leave at each side of a text. Without it the expected
        // text would start too far to the left.
        const int margin = w.grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w.grid) + 1;
        const QRect area = w.grid->visualRect(index).adjusted(margin, 0, -margin, 0);
        // A copy of the real picture, so that size and format agree, then filled with the cell's
        // own background, taken from a corner where no text is.
        QImage expected = shown.copy(area);
        expected.fill(shown.pixelColor(area.topLeft()));
        QPainter painter(&expected);
        painter.setFont(w.grid->font());
        painter.setPen(w.grid->palette().color(QPalette::Active, QPalette::Text));
        painter.drawText(QRect(QPoint(), area.size()), static_cast<int>(alignment) | Qt::TextSingleLine, text);
        painter.end();
        return before.copy(area) == expected && shown.copy(area) == expected;
    };
    EXPECT_TRUE(drawnAsTheFontDraws(3, "nome", QStringLiteral("Vaca Mansa")));
    EXPECT_TRUE(drawnAsTheFontDraws(1, "peso", QStringLiteral("1.380,10")));

    QFont bigger = w.grid->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
    w.grid->setFont(bigger);
    animals.setRecNo(4);
    animals.edit();
    field("nome").setValue(QStringLiteral("Vaca Brava"));
    animals.post();
    // Back to the first row, so that the changed row 3 is no longer selected and is painted in
    // ordinary colours. It has to show the new name in the larger font, not a layout kept from
    // before.
    animals.first();
    QApplication::processEvents();
    EXPECT_TRUE(drawnAsTheFontDraws(3, "nome", QStringLiteral("Vaca Brava")));
    EXPECT_TRUE(drawnAsTheFontDraws(1, "peso", QStringLiteral("1.380,10")));
}

// ---- over memory tables --------------------------------------------------------------------

class MemGridTest : public ::testing::Test {
protected:
    // The fields are A, B, C, D, ATIVO, while the columns below begin with B and A. So column 1 is
    // field 0 and column 0 is field 1; from C on the numbers agree. Tests use column numbers with
    // at() and field numbers with valueAt().
    void SetUp() override {
        table.addField(QStringLiteral("A"), db::FieldType::String, 10);
        table.addField(QStringLiteral("B"), db::FieldType::String, 10);
        table.addField(QStringLiteral("C"), db::FieldType::Integer);
        table.addField(QStringLiteral("D"), db::FieldType::String, 10);
        table.addField(QStringLiteral("ATIVO"), db::FieldType::String, 1);
        table.open();
        const QVariantList ativo{QStringLiteral("S"), QStringLiteral("N"), QVariant(), QStringLiteral("S")};
        // Gives rows a0 to a3 with C from 1 to 4 and ATIVO S, N, null, S. B and D stay empty.
        for (int i = 0; i < 4; ++i) {
            table.append();
            table.field(0).setValue(QStringLiteral("a%1").arg(i));
            table.field(2).setValue(i + 1);
            table.field(4).setValue(ativo[i]);
            table.post();
        }
        table.first();
        source.setDataset(&table);
        w.grid->setDataSource(&source);
        w.grid->addColumn(QStringLiteral("B")).setReadOnly(true);
        w.grid->addColumn(QStringLiteral("A"));
        w.grid->addColumn(QStringLiteral("C"));
        // Hidden but still counted: D keeps column 3, so ATIVO is column 4.
        w.grid->addColumn(QStringLiteral("D")).setVisible(false);
        w.grid->addColumn(QStringLiteral("ATIVO"), QStringLiteral("Ativo")).setCheck(QStringLiteral("S"), QStringLiteral("N"));
        // Closes row 1 as a whole, on top of the read-only column B, so the tests can tell a
        // closed row from a closed column.
        w.grid->setRowReadOnly([](int row) { return row == 1; });
        w.show();
    }

    QModelIndex at(int row, int column) const { return w.grid->datasetModel()->index(row, column); }
    QString ativo(int row) const { return table.valueAt(row, 4).toString(); }

    db::MemTable table;
    db::DataSource source;
    GridWindow w;
};

TEST_F(MemGridTest, EnterMovesToTheNextEditableColumnAndWraps) {
    const struct {
        QPoint from, to;
    } cases[] = {
        {{0, 1}, {0, 2}},
        {{0, 2}, {0, 4}},  // D is hidden; the check column takes Enter
        {{0, 4}, {1, 0}},  // row 1 is read-only: its first column
        {{1, 0}, {2, 1}},  // nothing to edit in row 1; in row 2 B is read-only
        {{3, 4}, {3, 4}},  // the last cell stays
    };
    // Every case sets its own starting cell, so none depends on where the one before ended. The
    // dataset has to be on the target row as well, not just the grid.
    for (const auto& c : cases) {
        w.grid->setCurrentIndex(at(c.from.x(), c.from.y()));
        QTest::keyClick(w.grid, Qt::Key_Return);
        EXPECT_EQ(w.current(), c.to) << "from " << c.from.x() << "," << c.from.y();
        EXPECT_EQ(table.currentRow(), c.to.x());
    }

    // From an editor: the text is written first.
    QLineEdit* editor = w.type(at(2, 1), QStringLiteral("novo"));
    ASSERT_TRUE(editor);
    // The Enter of the number pad is a key of its own and has to act like Return. The text lands
    // in field 0, which is column 1, before the cell moves on to C.
    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(table.valueAt(2, 0).toString(), QStringLiteral("novo"));
    EXPECT_EQ(w.current(), QPoint(2, 2));
}

TEST_F(MemGridTest, ReadOnlyRowsAndColumnsOpenNoEditor) {
    const DatasetModel* model = w.grid->datasetModel();
    // Column A can be edited in row 0. The next three are closed for different reasons: by the
    // column, by the row, and by the row again for a check box, which has a flag of its own.
    EXPECT_TRUE(model->flags(at(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(at(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(at(1, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(at(1, 4)) & Qt::ItemIsUserCheckable);

    w.grid->setCurrentIndex(at(1, 1));
    // The key goes to the grid, not to an editor. On a closed cell it must neither open one nor
    // put the dataset in edit, which would leave a row pending that the user did not change.
    QTest::keyClick(w.grid, Qt::Key_X);
    EXPECT_EQ(w.grid->indexWidget(at(1, 1)), nullptr);
    EXPECT_FALSE(table.isEditing());

    w.grid->setCurrentIndex(at(0, 1));
    QTest::keyClick(w.grid, Qt::Key_X);
    auto* editor = qobject_cast<QLineEdit*>(w.grid->indexWidget(at(0, 1)));
    ASSERT_TRUE(editor);
    // The key that opens the editor is also its first text and replaces the a0 that was there.
    EXPECT_EQ(editor->text(), QStringLiteral("x"));
    EXPECT_EQ(table.state(), db::Dataset::State::Edit);

    // Esc drops the text, a second Esc cancels the row's edit.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(w.grid->indexWidget(at(0, 1)), nullptr);
    EXPECT_TRUE(table.isEditing());
    // The editor is gone, so this Esc goes to the grid. It cancels the edit that typing had begun,
    // and the field shows a0 again.
    QTest::keyClick(w.grid, Qt::Key_Escape);
    EXPECT_FALSE(table.isEditing());
    EXPECT_EQ(table.valueAt(0, 0).toString(), QStringLiteral("a0"));
}

TEST_F(MemGridTest, CheckColumnStoresItsValues) {
    const auto clickBox = [&](int row) { w.click(at(row, 4)); };
    EXPECT_EQ(at(0, 4).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(at(1, 4).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // A null counts as unchecked, the same as N. The cell also gives no text, or the letter S
    // would stand beside the box.
    EXPECT_EQ(at(2, 4).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);  // no value
    EXPECT_EQ(at(0, 4).data().toString(), QString());

    // The first click turns the null into S and the second gives N, not null again. Space then
    // works on the same cell, since the clicks made it the current one.
    clickBox(2);
    EXPECT_EQ(ativo(2), QStringLiteral("S"));
    clickBox(2);
    EXPECT_EQ(ativo(2), QStringLiteral("N"));
    QTest::keyClick(w.grid, Qt::Key_Space);
    EXPECT_EQ(ativo(2), QStringLiteral("S"));

    clickBox(1);  // read-only row
    // The click still selects the row; the value alone is protected.
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_EQ(ativo(1), QStringLiteral("N"));
}

TEST_F(MemGridTest, MultiSelectionGivesTheSelectedRowsBookmarks) {
    std::vector<db::Dataset::Bookmark> expected;
    // The bookmarks are collected before the grid selects anything, because this loop moves the
    // dataset. Records 1, 3 and 4 are the rows 0, 2 and 3 clicked below.
    for (int recNo : {1, 3, 4}) {
        table.setRecNo(recNo);
        expected.push_back(table.bookmark());
    }
    w.grid->setMultiSelect(true);
    w.click(at(0, 0));
    w.click(at(2, 0), Qt::ControlModifier);
    // Shift selects from the last clicked row, 2, to row 3 and keeps row 0 from before. Row 1 lies
    // outside that range and stays unselected.
    w.click(at(3, 0), Qt::ShiftModifier);
    EXPECT_EQ(table.currentRow(), 3);
    EXPECT_EQ(w.grid->selectedRows(), (std::vector<int>{0, 2, 3}));
    EXPECT_FALSE(w.grid->isRowSelected(1));

    // Asking for the bookmarks must leave the current row and the selection as they were, so both
    // are checked again afterwards.
    EXPECT_EQ(w.grid->selectedBookmarks(), expected);
    EXPECT_EQ(table.currentRow(), 3);
    EXPECT_EQ(w.grid->selectedRows(), (std::vector<int>{0, 2, 3}));

    table.first();  // moving in code leaves the selection alone
    EXPECT_EQ(w.current().x(), 0);
    EXPECT_EQ(w.grid->selectedRows(), (std::vector<int>{0, 2, 3}));
}

TEST_F(MemGridTest, LookupAndButtonColumns) {
    db::MemTable species;
    species.addField(QStringLiteral("ID"), db::FieldType::Integer);
    species.addField(QStringLiteral("DESCRICAO"), db::FieldType::String, 20);
    species.open();
    for (const auto& [id, name] : {std::pair{1, "Bovino"}, std::pair{2, "Bubalino"}}) {
        species.append();
        species.field(0).setValue(id);
        species.field(1).setValue(QString::fromLatin1(name));
        species.post();
    }
    db::DataSource speciesSource(&species);
    // Column 2 is C, whose numbers are looked up in ID and shown as DESCRICAO. Column 1, field A,
    // gets the button.
    w.grid->column(2).setLookup(&speciesSource, QStringLiteral("ID"), QStringLiteral("DESCRICAO"));
    w.grid->column(1).setButton();

    EXPECT_EQ(at(0, 2).data().toString(), QStringLiteral("Bovino"));
    EXPECT_EQ(at(2, 2).data().toString(), QString());  // 3: not in the list
    species.first();
    species.edit();
    species.field(1).setValue(QStringLiteral("Bovinos"));
    species.post();
    // The new name shows without touching the grid or its own table: a change in the list has to
    // reach texts already looked up.
    EXPECT_EQ(at(0, 2).data().toString(), QStringLiteral("Bovinos"));

    w.grid->setCurrentIndex(at(0, 2));
    w.grid->edit(at(0, 2));
    auto* combo = qobject_cast<QComboBox*>(w.grid->indexWidget(at(0, 2)));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Bovinos"));
    // Entry 1 of the list is Bubalino, whose ID is 2. Enter writes that key into C, not the
    // position or the name, and the cell shows the name found for it.
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(table.valueAt(0, 2).toInt(), 2);
    EXPECT_EQ(at(0, 2).data().toString(), QStringLiteral("Bubalino"));

    QList<QPair<int, QString>> clicks;
    QObject::connect(w.grid, &DBGrid::buttonClicked, [&](int row, const GridColumn& c) { clicks.append({row, c.fieldName()}); });
    const auto clickButton = [&](int row) {
        const QRect cell = w.grid->visualRect(at(row, 1));
        // Four pixels from the right edge hits the button; a click at the centre of the cell would
        // land on its text.
        QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    };
    clickButton(3);
    clickButton(1);  // read-only row: no button
    EXPECT_EQ(clicks, (QList<QPair<int, QString>>{{3, QStringLiteral("A")}}));
    // The click on row 1 gave no signal but still moved the dataset there, like a click on an
    // ordinary cell.
    EXPECT_EQ(table.currentRow(), 1);
}

}  // namespace

// Each row's number in the format its own row holds (a currency's mask), the column's format
// where the row has none.
TEST(GridRowFormat, EachRowShowsItsNumberInTheFormatOfItsRow) {
    db::MemTable contratos;
    contratos.addField(QStringLiteral("VALOR"), db::FieldType::Decimal);
    contratos.addField(QStringLiteral("MASCARA_MOEDA"), db::FieldType::String, 30);
    contratos.open();
    // Three rows bring their own format: grouping with two places, a prefix written plainly, and a
    // quoted prefix without decimals. The fourth has none.
    const std::pair<const char*, QVariant> linhas[] = {{"1234567.5", QStringLiteral(",0.00")},
                                                       {"98765.4321", QStringLiteral("US$ ,0.00")},
                                                       {"1500", QStringLiteral("\"GS \",#0")},
                                                       {"12.3", QVariant()}};
    for (const auto& [valor, mascara] : linhas) {
        contratos.append();
        contratos.field(0).setAsDecimal(Decimal::parse(QString::fromLatin1(valor)));
        contratos.field(1).setValue(mascara);
        contratos.post();
    }
    db::DataSource fonte(&contratos);
    GridWindow w;
    w.grid->setDataSource(&fonte);
    // Three decimal places, unlike the rows' own formats, so a text shows which one was used: 12.3
    // without a mask gives 12,300, while 98765.4321 is rounded by its row's mask to US$ 98.765,43.
    w.grid->addColumn(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#,##0.000")).setRowDisplayFormatField(
        QStringLiteral("MASCARA_MOEDA"));
    const auto texto = [&](int linha) { return w.grid->datasetModel()->index(linha, 0).data().toString(); };
    EXPECT_EQ(texto(0), QStringLiteral("1.234.567,50"));
    EXPECT_EQ(texto(1), QStringLiteral("US$ 98.765,43"));
    EXPECT_EQ(texto(2), QStringLiteral("GS 1.500"));
    EXPECT_EQ(texto(3), QStringLiteral("12,300"));
}

TEST_F(MemGridTest, ColumnsThatTakeNoFocusArePassedOver) {
    w.grid->column(2).setFocusable(false);  // C
    // Enter, arrows and clicks skip C; a click on it moves the row and keeps the column.
    w.grid->setCurrentIndex(at(0, 1));
    QTest::keyClick(w.grid, Qt::Key_Return);
    // From A at 1 the next stop is ATIVO at 4: C takes no focus and D, at 3, is hidden. The Left
    // key passes over both on the way back.
    EXPECT_EQ(w.current(), QPoint(0, 4));
    QTest::keyClick(w.grid, Qt::Key_Left);
    EXPECT_EQ(w.current(), QPoint(0, 1));
    QTest::keyClick(w.grid, Qt::Key_Right);
    EXPECT_EQ(w.current(), QPoint(0, 4));
    w.click(at(2, 2));
    EXPECT_EQ(w.current(), QPoint(2, 4));
    EXPECT_EQ(table.currentRow(), 2);
}

TEST_F(MemGridTest, AnAcceptedCellRunsItsColumnsHookAndARefusalKeepsTheText) {
    setExceptionHandler([](const std::exception_ptr& e) { Dialogs::error(QString::fromUtf8(exceptionText(e))); });
    int accepted = 0;
    // Runs once the field has taken the typed value, so it can read C from the table. It writes D
    // in the same row, and the Abort comes before that write, so a refusal leaves D as it was.
    w.grid->column(2).setOnAccepted([&] {
        ++accepted;
        if (table.field(2).asInteger() > 100) {
            Dialogs::warning(QStringLiteral("Grande demais"));
            throw Abort();
        }
        table.field(3).setValue(QStringLiteral("x%1").arg(table.field(2).asInteger()));
    });
    ScriptedDialogs dialogs;
    // Letters: the field's own message, and the hook does not run.
    dialogs.expect(Dialogs::Kind::Error, QStringLiteral("C: '7a' não é um número válido."));
    QLineEdit* editor = w.type(at(0, 2), QStringLiteral("7a"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // 7a does not become a number, so there is no accepted value and the hook must not see the old
    // one as if it were new.
    EXPECT_EQ(accepted, 0);

    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(table.valueAt(0, 3).toString(), QStringLiteral("x7"));

    // The hook's refusal keeps the typed text in the editor.
    dialogs.expect(Dialogs::Kind::Warning, QStringLiteral("Grande demais"));
    editor = w.type(at(0, 2), QStringLiteral("101"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The counter rises before the check, so the refused 101 counts too. D still says x7 from the
    // accepted 7.
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(w.grid->indexWidget(at(0, 2)), editor);
    EXPECT_EQ(editor->text(), QStringLiteral("101"));
    EXPECT_EQ(table.valueAt(0, 3).toString(), QStringLiteral("x7"));
    // One message for the letters and one from the hook itself. The Abort adds none of its own, or
    // the user would read two for one refusal.
    EXPECT_EQ(dialogs.shown().size(), 2);
}

TEST_F(MemGridTest, BandsStandOverTheirVisibleColumns) {
    // addBand returns the number by which columns join the band. B and A go under the first band,
    // C and the hidden D under the second.
    const int primeira = w.grid->addBand(QStringLiteral("Primeira"));
    const int segunda = w.grid->addBand(QStringLiteral("Segunda"));
    w.grid->column(0).setBand(primeira);
    w.grid->column(1).setBand(primeira);
    w.grid->column(2).setBand(segunda);
    w.grid->column(3).setBand(segunda);  // hidden: the band spans C alone
    QApplication::processEvents();

    const QRect titles = w.grid->horizontalHeader()->geometry();
    const QRect a = w.grid->bandRect(primeira), b = w.grid->bandRect(segunda);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    // The last pixel of a QRect is bottom() or right(), still inside it, so the neighbour starts
    // one further. The same 1 returns below for the second band's left edge and for the top of the
    // cells.
    EXPECT_EQ(a.bottom() + 1, titles.top());
    EXPECT_EQ(a.width(), w.grid->columnWidth(0) + w.grid->columnWidth(1));
    EXPECT_EQ(b.left(), a.right() + 1);
    EXPECT_EQ(b.width(), w.grid->columnWidth(2));
    EXPECT_EQ(w.grid->viewport()->geometry().top(), titles.bottom() + 1);

    // With C hidden as well, the second band has no visible column left, so its rectangle is empty
    // instead of a strip without titles.
    w.grid->setColumnHidden(2, true);
    EXPECT_TRUE(w.grid->bandRect(segunda).isEmpty());
}
