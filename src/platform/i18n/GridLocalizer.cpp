/*
 * Replaces grid texts by id with those of the ini file's second section, falling back to the
 * caller's built-in text; a failed load keeps the previous set.
 */
#include "platform/i18n/GridLocalizer.h"

#include "platform/io/IniFile.h"

bool GridLocalizer::load(const QString& path) {
    IniFile ini;
    if (!ini.load(path) || ini.sections().size() < 2) return false;
    texts_.clear();
    for (const auto& [key, value] : ini.sections()[1].values) texts_.insert(key, value);
    return true;
}

QString GridLocalizer::text(const QString& id, const QString& builtIn) const {
    return texts_.value(id, builtIn);
}

GridLocalizer& gridLocalizer() {
    static GridLocalizer localizer;
    return localizer;
}
