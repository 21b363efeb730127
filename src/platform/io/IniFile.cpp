/*
 * Reads an ini file into sections in file order and looks values up by scanning them, so
 * duplicates survive loading and the first match wins.
 */
#include "platform/io/IniFile.h"

#include <QFile>
#include <QTextStream>

bool IniFile::load(const QString& path) {
    sections_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            sections_.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || sections_.empty()) continue;
        // Only the first '=' splits: "a = b=c" gives key "a" and value " b=c", leading space kept.
        sections_.back().values.emplace_back(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    return true;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    for (const Section& s : sections_) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0) continue;
        // A key not found here is still sought in later sections of the same name.
        for (const auto& [k, v] : s.values)
            if (k.compare(key, Qt::CaseInsensitive) == 0) return v;
    }
    return fallback;
}
