#pragma once
#include <QDate>
#include <QLineEdit>

// A date typed as dd/mm/yyyy that may be left empty: the masked edit of dialogs whose dates
// belong to no dataset. A blank or impossible date reads as a null QDate.
class DateEdit : public QLineEdit {
public:
    explicit DateEdit(QWidget* parent = nullptr);
    QDate date() const;
    // A null date empties the edit.
    void setDate(const QDate& date);
};
