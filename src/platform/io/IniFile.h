#pragma once
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// A Windows-style ini file read in file order: sections ("[name]") keep the order they
// have in the file, and so do their "key=value" lines. Names ignore case.
class IniFile {
public:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> values;
    };

    // False when the file cannot be read; the sections are then empty.
    bool load(const QString& path);
    const std::vector<Section>& sections() const { return sections_; }
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;

private:
    std::vector<Section> sections_;
};
