#pragma once
// The data-aware controls: each shows one field of its data source's current row and
// writes what the user changes into it. Typing puts the dataset into edit; the value is
// written when the control is left, on Enter, or when the dataset posts. A value the field
// refuses keeps the typed text and the focus, and its message is shown once.
#include "platform/widgets/FieldLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QToolButton;

// How a field's value is shown when the control is not being edited (its display format)
// and while it is (plain text, numbers with the decimal comma).
QString fieldDisplayText(const db::Field& field);
QString fieldEditText(const db::Field& field);

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    void bind(db::DataSource* source, const QString& fieldName);
    FieldLink& link() { return link_; }
    // Runs after the value was written when the user leaves the control (exit handlers).
    std::function<void()> onExit;
    // Runs when the user moves into the control from another one of its window (enter
    // handlers); not when the focus only comes back with its window or from a pop-up.
    std::function<void()> onEnter;
    // The lookup button of a code edit: F3 in the edit presses it while it is enabled,
    // dropping what was typed and not yet written.
    void setLookupButton(QAbstractButton* button) { lookupButton_ = button; }
    QAbstractButton* lookupButton() const { return lookupButton_; }
    // Writes the pending text into the field now; false when the field refused it.
    bool commit();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showField();
    void userEdited();

    FieldLink link_{this};
    QPointer<QAbstractButton> lookupButton_;
    bool pending_ = false;
};

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    void bind(db::DataSource* source, const QString& fieldName);
    FieldLink& link() { return link_; }
    std::function<void()> onExit;
    bool commit();
    // A limit of its own below the field's size (0: the field's size only); text already in
    // the memo stays until it is edited.
    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void showField();
    qsizetype room() const;

    FieldLink link_{this};
    bool pending_ = false;
    bool showing_ = false;
    int maxLength_ = 0;
};

class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    void bind(db::DataSource* source, const QString& fieldName);
    FieldLink& link() { return link_; }
    // The values stored for checked and unchecked (numeric flags by default).
    void setValues(const QString& checked, const QString& unchecked);

private:
    void showField();
    void userClicked(bool checked);

    FieldLink link_{this};
    QString valueChecked_ = QStringLiteral("1");
    QString valueUnchecked_ = QStringLiteral("0");
};

class DBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    void bind(db::DataSource* source, const QString& fieldName);
    FieldLink& link() { return link_; }
    // The captions, and the values stored for them (the captions themselves when empty).
    void setItems(const QStringList& captions, const QStringList& values = {}, int columns = 1);
    int itemIndex() const;
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

signals:
    void changed(int index);

private:
    void showField();
    void userSelected(int index);
    QString valueOf(int index) const;

    FieldLink link_{this};
    QButtonGroup* buttons_;
    QStringList values_;
    bool readOnly_ = false;
};

class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    void bind(db::DataSource* source, const QString& fieldName);
    FieldLink& link() { return link_; }
    // The texts shown, and the values stored for them (the texts themselves when empty).
    void setItems(const QStringList& texts, const QStringList& values = {});
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }
    void showPopup() override;
    // Runs when the user leaves the control after picking a value in it (exit handlers).
    std::function<void()> onExit;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();
    void userSelected(int index);

    FieldLink link_{this};
    QStringList values_;
    bool readOnly_ = false;
    bool picked_ = false;
};

// Stores a key of a list dataset in the field and shows that row's list field.
class DBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
    void bind(db::DataSource* source, const QString& fieldName);
    void setList(db::DataSource* listSource, const QString& keyField, const QString& listField);
    FieldLink& link() { return link_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }
    void showPopup() override;

private:
    void loadList();
    void showField();
    void userSelected(int index);

    FieldLink link_{this};
    QPointer<db::DataSource> listSource_;
    QString keyField_, listField_;
    QVariantList keys_;
    bool readOnly_ = false;
};

// A date typed as dd/mm/yyyy, which may be left empty, with a calendar to pick from.
class DBDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    void bind(db::DataSource* source, const QString& fieldName);
    FieldLink& link() { return link_; }
    QLineEdit* lineEdit() const { return edit_; }
    std::function<void()> onExit;
    bool commit();
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return edit_->isReadOnly(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showField();
    void pickFromCalendar();
    bool typedEmpty() const;

    FieldLink link_{this};
    QLineEdit* edit_;
    QToolButton* calendar_;
    bool pending_ = false;
};

class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);
    void bind(db::DataSource* source, const QString& fieldName);

private:
    FieldLink link_{this};
};
