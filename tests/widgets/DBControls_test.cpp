// Data-aware controls over in-memory datasets: they follow the current row, write what the
// user changes, and refuse what the field does not take without losing the typed text.
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// The module's handler once the session is handed over shows the failure's text.
void showError(const std::exception_ptr& e) { Dialogs::error(QString::fromUtf8(exceptionText(e))); }

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setExceptionHandler(showError);
        table.addField(QStringLiteral("nome"), db::FieldType::String, 40);
        table.addField(QStringLiteral("peso"), db::FieldType::Decimal);
        table.addField(QStringLiteral("ativo"), db::FieldType::Decimal);
        table.addField(QStringLiteral("sexo"), db::FieldType::String, 1);
        table.addField(QStringLiteral("abate"), db::FieldType::DateTime);
        table.open();
        addRow("Boi", "500,5", 1, "M");
        addRow("Vaca", "420", 0, "F");
        table.first();
        window.setLayout(new QVBoxLayout);
        window.show();
        QApplication::setActiveWindow(&window);  // focus events reach only the active window
    }
    void TearDown() override { setExceptionHandler(nullptr); }

    void addRow(const char* nome, const char* peso, int ativo, const char* sexo) {
        table.append();
        table.fieldByName(QStringLiteral("nome")).setAsString(QString::fromUtf8(nome));
        table.fieldByName(QStringLiteral("peso")).setAsString(QString::fromUtf8(peso));
        table.fieldByName(QStringLiteral("ativo")).setAsInteger(ativo);
        table.fieldByName(QStringLiteral("sexo")).setAsString(QString::fromUtf8(sexo));
        table.post();
    }

    template <class W>
    W* add(const QString& field) {
        auto* w = new W(&window);
        window.layout()->addWidget(w);
        w->bind(&source, field);
        w->show();  // the window is already showing
        return w;
    }

    // Types into a line edit as a user would, then leaves it for `next`.
    static void typeAndLeave(QLineEdit* edit, const QString& text, QWidget* next) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        next->setFocus();
        QApplication::processEvents();
    }

    db::MemTable table;
    db::DataSource source{&table};
    QWidget window;
};

TEST_F(ControlsTest, ControlsFollowTheCurrentRowAndStayInStep) {
    auto* first = add<DBEdit>(QStringLiteral("nome"));
    auto* second = add<DBEdit>(QStringLiteral("nome"));
    auto* label = add<DBText>(QStringLiteral("nome"));
    EXPECT_EQ(first->text(), QStringLiteral("Boi"));

    typeAndLeave(first, QStringLiteral("Boi Gordo"), second);
    EXPECT_EQ(table.state(), db::Dataset::State::Edit);
    EXPECT_EQ(second->text(), QStringLiteral("Boi Gordo"));
    EXPECT_EQ(label->text(), QStringLiteral("Boi Gordo"));

    table.next();  // posts the edited row
    EXPECT_EQ(first->text(), QStringLiteral("Vaca"));
    table.first();
    EXPECT_EQ(second->text(), QStringLiteral("Boi Gordo"));
}

TEST_F(ControlsTest, RefusedValueKeepsTheTextAndTheFocusWithOneMessage) {
    auto* peso = add<DBEdit>(QStringLiteral("peso"));
    auto* other = add<DBEdit>(QStringLiteral("nome"));
    ScriptedDialogs dialogs;
    dialogs.expect(Dialogs::Kind::Error, QStringLiteral("peso: 'doze' não é um número válido."));

    typeAndLeave(peso, QStringLiteral("doze"), other);
    QApplication::processEvents();
    EXPECT_EQ(peso->text(), QStringLiteral("doze"));
    EXPECT_TRUE(peso->hasFocus());
    EXPECT_EQ(table.fieldByName(QStringLiteral("peso")).asDecimal().toString(), QStringLiteral("500.5"));

    // The same text refused again by a post: the post stops, the row stays in edit.
    dialogs.expect(Dialogs::Kind::Error, QStringLiteral("peso: 'doze' não é um número válido."));
    EXPECT_THROW(table.post(), Abort);
    EXPECT_EQ(table.state(), db::Dataset::State::Edit);
    EXPECT_EQ(peso->text(), QStringLiteral("doze"));
}

// A code edit: F3 presses its lookup button only while the button is enabled; the enter
// handler runs when the user comes from another control, not when the window gets the
// focus back (after a lookup dialog closes); an exit handler that refuses keeps the focus.
TEST_F(ControlsTest, CodeEditPressesItsLookupWithF3AndRunsItsHandlers) {
    auto* codigo = add<DBEdit>(QStringLiteral("nome"));
    auto* outro = add<DBEdit>(QStringLiteral("peso"));
    auto* pesquisa = new QPushButton(&window);
    int cliques = 0, entradas = 0;
    QObject::connect(pesquisa, &QPushButton::clicked, [&] { ++cliques; });
    codigo->setLookupButton(pesquisa);
    codigo->onEnter = [&] { ++entradas; };

    outro->setFocus();
    codigo->setFocus();
    EXPECT_EQ(entradas, 1);
    QTest::keyClick(codigo, Qt::Key_F3);
    EXPECT_EQ(cliques, 1);
    QTest::keyClicks(codigo, QStringLiteral(" Magro"));  // typed text gives way to the lookup
    QTest::keyClick(codigo, Qt::Key_F3);
    EXPECT_EQ(cliques, 2);
    EXPECT_EQ(codigo->text(), QStringLiteral("Boi"));
    pesquisa->setEnabled(false);
    QTest::keyClick(codigo, Qt::Key_F3);
    EXPECT_EQ(cliques, 2);
    EXPECT_EQ(codigo->text(), QStringLiteral("Boi"));  // F3 types nothing

    QFocusEvent volta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(codigo, &volta);
    EXPECT_EQ(entradas, 1);
    // A handler that refuses ends silently; an exit handler's refusal keeps the user there.
    codigo->onEnter = [] { throw Abort(); };
    outro->setFocus();
    codigo->setFocus();
    EXPECT_TRUE(codigo->hasFocus());
    codigo->onExit = [] { throw Abort(); };
    typeAndLeave(codigo, QStringLiteral("Boi Magro"), outro);
    QApplication::processEvents();
    EXPECT_TRUE(codigo->hasFocus());
    EXPECT_EQ(table.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Boi Magro"));
}

TEST_F(ControlsTest, ARefusalNamesTheFieldAsTheUserSeesIt) {
    auto* other = add<DBEdit>(QStringLiteral("nome"));
    // A label names the control it is the buddy of, also when the control is made of parts.
    const auto labelled = [&](QWidget* control, const QString& text) {
        auto* label = new QLabel(text, &window);
        window.layout()->addWidget(label);
        label->setBuddy(control);
    };
    auto* peso = add<DBEdit>(QStringLiteral("peso"));
    labelled(peso, QStringLiteral("&Peso Vivo:"));
    auto* abate = add<DBDateEdit>(QStringLiteral("abate"));
    labelled(abate, QStringLiteral("Data do A&bate"));
    auto* ativo = add<DBEdit>(QStringLiteral("ativo"));  // no label: the window's display label
    table.fieldByName(QStringLiteral("ativo")).setDisplayLabel(QStringLiteral("Situação"));

    const struct {
        QLineEdit* edit;
        QString typed;
        QString message;
    } cases[] = {
        {peso, QStringLiteral("doze"), QStringLiteral("Peso Vivo: 'doze' não é um número válido.")},
        {abate->lineEdit(), QStringLiteral("31022025"), QStringLiteral("Data do Abate: '31/02/2025' não é uma data válida.")},
        {ativo, QStringLiteral("sim"), QStringLiteral("Situação: 'sim' não é um número válido.")},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.expect(Dialogs::Kind::Error, c.message);
        typeAndLeave(c.edit, c.typed, other);
        QApplication::processEvents();
        EXPECT_EQ(dialogs.shown().size(), 1) << c.message.toStdString();
        // A post hands the typed text over again and names the field the same way.
        dialogs.expect(Dialogs::Kind::Error, c.message);
        EXPECT_THROW(table.post(), Abort);
        table.cancel();
    }
}

TEST_F(ControlsTest, TextControlsTakeNoMoreThanTheFieldsSize) {
    auto* nome = add<DBEdit>(QStringLiteral("nome"));  // 40 characters
    auto* sexo = add<DBEdit>(QStringLiteral("sexo"));  // 1
    auto* memo = add<DBMemo>(QStringLiteral("nome"));
    auto* peso = add<DBEdit>(QStringLiteral("peso"));  // a number: digits and separators are the field's business

    typeAndLeave(nome, QString(41, u'a'), sexo);
    EXPECT_EQ(table.fieldByName(QStringLiteral("nome")).asString(), QString(40, u'a'));
    nome->setFocus();
    nome->selectAll();
    nome->insert(QString(4100, u'b'));  // a paste
    sexo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(table.fieldByName(QStringLiteral("nome")).asString(), QString(40, u'b'));
    typeAndLeave(sexo, QStringLiteral("FM"), nome);
    EXPECT_EQ(table.fieldByName(QStringLiteral("sexo")).asString(), QStringLiteral("F"));
    typeAndLeave(peso, QStringLiteral("1.234.567.890.123,45"), nome);
    EXPECT_EQ(table.fieldByName(QStringLiteral("peso")).asDecimal().toString(), QStringLiteral("1234567890123.45"));

    // A memo pastes what fits and types nothing beyond the size.
    table.cancel();
    memo->setFocus();
    QTextCursor start = memo->textCursor();
    start.setPosition(0);
    memo->setTextCursor(start);
    QApplication::clipboard()->setText(QString(45, u'x'));
    memo->paste();
    EXPECT_EQ(memo->toPlainText(), QString(37, u'x') + QStringLiteral("Boi"));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral("abc"));
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), QString(37, u'x') + QStringLiteral("Boi"));
    // Room made by a deletion or a selection takes new text again.
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClicks(memo, QStringLiteral("Vaca"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("Nova"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Vaca\nNova"));
    QApplication::clipboard()->setText(QString(40, u'y'));
    memo->paste();
    nome->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(table.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Vaca\nNova") + QString(31, u'y'));
}

TEST_F(ControlsTest, DisplayFormatWhenNotEditing) {
    table.fieldByName(QStringLiteral("peso")).setDisplayFormat(QStringLiteral("#,##0.00"));
    auto* peso = add<DBEdit>(QStringLiteral("peso"));
    auto* other = add<DBEdit>(QStringLiteral("nome"));
    other->setFocus();
    EXPECT_EQ(peso->text(), QStringLiteral("500,50"));
    typeAndLeave(peso, QStringLiteral("1234,5"), other);
    EXPECT_EQ(peso->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(table.fieldByName(QStringLiteral("peso")).asDecimal().toString(), QStringLiteral("1234.5"));
}

TEST_F(ControlsTest, ChoiceControlsStoreTheirValues) {
    auto* ativo = add<DBCheckBox>(QStringLiteral("ativo"));
    auto* sexo = add<DBRadioGroup>(QStringLiteral("sexo"));
    sexo->setItems({QStringLiteral("Macho"), QStringLiteral("Fêmea")}, {QStringLiteral("M"), QStringLiteral("F")});
    EXPECT_TRUE(ativo->isChecked());
    EXPECT_EQ(sexo->itemIndex(), 0);

    ativo->click();
    EXPECT_EQ(table.fieldByName(QStringLiteral("ativo")).asInteger(), 0);
    sexo->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_EQ(table.fieldByName(QStringLiteral("sexo")).asString(), QStringLiteral("F"));

    sexo->setReadOnly(true);
    QTest::mouseClick(sexo->findChildren<QRadioButton*>().at(0), Qt::LeftButton);
    EXPECT_EQ(table.fieldByName(QStringLiteral("sexo")).asString(), QStringLiteral("F"));
}

// A window whose show handler reads its controls.
struct WindowWithShowHandler : QWidget {
    std::function<void()> onShow;
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        if (onShow) onShow();
    }
};

// A window whose controls wait while it is hidden shows the current row once it is shown,
// already in its show handler; hidden again and moved, too; a control its code asks for shows
// the row at once. A field written shows in every control bound to it, however its name is
// spelt.
TEST_F(ControlsTest, AHiddenWindowShowsTheCurrentRowWhenItIsShown) {
    WindowWithShowHandler hidden;
    hidden.setLayout(new QVBoxLayout);
    FieldLink::waitWhileHidden(&hidden);
    auto bound = [this, &hidden]<class W>(W* w, const char* field) {
        hidden.layout()->addWidget(w);
        w->bind(&source, QLatin1String(field));
        return w;
    };
    auto* nome = bound(new DBEdit(&hidden), "nome");
    auto* nomeMaiusculo = bound(new DBText(&hidden), "NOME");
    auto* ativo = bound(new DBCheckBox(&hidden), "ativo");
    auto* sexo = bound(new DBRadioGroup(&hidden), "sexo");
    sexo->setItems({QStringLiteral("Macho"), QStringLiteral("Fêmea")}, {QStringLiteral("M"), QStringLiteral("F")});
    auto* peso = bound(new DBEdit(&hidden), "peso");
    QString shownToTheHandler;
    hidden.onShow = [&] { shownToTheHandler = nome->text(); };

    table.next();
    table.edit();
    table.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Vaca Mocha"));
    table.post();
    hidden.show();
    EXPECT_EQ(shownToTheHandler, QStringLiteral("Vaca Mocha"));
    EXPECT_EQ(nome->text(), QStringLiteral("Vaca Mocha"));
    EXPECT_EQ(nomeMaiusculo->text(), QStringLiteral("Vaca Mocha"));
    EXPECT_FALSE(ativo->isChecked());
    EXPECT_EQ(sexo->itemIndex(), 1);
    EXPECT_EQ(peso->text(), QStringLiteral("420"));

    hidden.hide();
    table.first();
    FieldLink::catchUp(sexo);
    EXPECT_EQ(sexo->itemIndex(), 0);
    hidden.show();
    EXPECT_EQ(nome->text(), QStringLiteral("Boi"));
    EXPECT_TRUE(ativo->isChecked());
    EXPECT_EQ(sexo->itemIndex(), 0);

    table.edit();
    table.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Boi Gordo"));
    EXPECT_EQ(nome->text(), QStringLiteral("Boi Gordo"));
    EXPECT_EQ(nomeMaiusculo->text(), QStringLiteral("Boi Gordo"));
    EXPECT_EQ(peso->text(), QStringLiteral("500,5"));
    table.cancel();
    EXPECT_EQ(nomeMaiusculo->text(), QStringLiteral("Boi"));
}

// Text typed and not yet written when its window is hidden is dropped by the dataset's cancel
// there and then: the row edited again later shows its field, not the old typing.
TEST_F(ControlsTest, TypedTextOfAHiddenWindowGoesWithTheCancel) {
    FieldLink::waitWhileHidden(&window);
    auto* nome = add<DBEdit>(QStringLiteral("nome"));
    QTest::keyClicks(nome, QStringLiteral("Zebu"));
    ASSERT_EQ(table.state(), db::Dataset::State::Edit);
    window.hide();
    table.cancel();
    table.edit();
    window.show();
    EXPECT_EQ(nome->text(), QStringLiteral("Boi"));
    table.post();
    EXPECT_EQ(table.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Boi"));
}

TEST_F(ControlsTest, LookupComboStoresTheKeyOfTheChosenRow) {
    db::MemTable sexes;
    sexes.addField(QStringLiteral("codigo"), db::FieldType::String);
    sexes.addField(QStringLiteral("descricao"), db::FieldType::String);
    sexes.open();
    for (const auto& [code, name] : {std::pair{"M", "Macho"}, std::pair{"F", "Fêmea"}}) {
        sexes.append();
        sexes.fieldByName(QStringLiteral("codigo")).setAsString(QString::fromUtf8(code));
        sexes.fieldByName(QStringLiteral("descricao")).setAsString(QString::fromUtf8(name));
        sexes.post();
    }
    db::DataSource list(&sexes);
    auto* combo = add<DBLookupComboBox>(QStringLiteral("sexo"));
    combo->setList(&list, QStringLiteral("codigo"), QStringLiteral("descricao"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Macho"));
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(table.fieldByName(QStringLiteral("sexo")).asString(), QStringLiteral("F"));
}

TEST_F(ControlsTest, DateEditMayBeEmptyAndRefusesImpossibleDates) {
    auto* abate = add<DBDateEdit>(QStringLiteral("abate"));
    auto* other = add<DBEdit>(QStringLiteral("nome"));
    typeAndLeave(abate->lineEdit(), QStringLiteral("15032025"), other);
    EXPECT_EQ(table.fieldByName(QStringLiteral("abate")).asDateTime(), QDateTime(QDate(2025, 3, 15), QTime(0, 0)));

    abate->lineEdit()->setFocus();
    abate->lineEdit()->selectAll();
    QTest::keyClick(abate->lineEdit(), Qt::Key_Delete);
    other->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(table.fieldByName(QStringLiteral("abate")).isNull());

    ScriptedDialogs dialogs;
    dialogs.expect(Dialogs::Kind::Error, QStringLiteral("abate: '31/02/2025' não é uma data válida."));
    typeAndLeave(abate->lineEdit(), QStringLiteral("31022025"), other);
    QApplication::processEvents();
    EXPECT_TRUE(abate->lineEdit()->hasFocus());
    EXPECT_TRUE(table.fieldByName(QStringLiteral("abate")).isNull());
}

TEST(Guard, FailuresReachTheModuleHandlerAndAbortReachesNothing) {
    std::vector<std::string> handled;
    setExceptionHandler([&handled](const std::exception_ptr& e) { handled.emplace_back(exceptionText(e)); });
    QPushButton failing, refusing;
    QObject::connect(&failing, &QPushButton::clicked, guard([] { throw std::runtime_error("falhou"); }));
    QObject::connect(&refusing, &QPushButton::clicked, guard([] { throw Abort(); }));
    failing.click();
    refusing.click();
    failing.click();
    EXPECT_EQ(handled, (std::vector<std::string>{"falhou", "falhou"}));
    setExceptionHandler(nullptr);
}

}  // namespace
