#pragma once
#include <QHash>
#include <QString>

// Texts of the grid and editors (menus, empty-grid notice ...), replaceable from an ini
// file whose sections are languages: the file's second section is the one used.
class GridLocalizer {
public:
    // False (and the built-in texts kept) when the file is missing or has no second section.
    bool load(const QString& path);
    bool active() const { return !texts_.isEmpty(); }
    QString text(const QString& id, const QString& builtIn) const;

private:
    QHash<QString, QString> texts_;
};

// The module's one localiser, fed at start-up.
GridLocalizer& gridLocalizer();
