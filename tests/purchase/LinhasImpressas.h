#pragma once
// Pages read back as text: the printed (non-blank) lines as "line text", the line numbers
// counted over all pages.
#include <QStringList>

inline QStringList linhasImpressas(const QStringList& linhas) {
    QStringList saida;
    for (int i = 0; i < linhas.size(); ++i)
        if (!linhas[i].isEmpty()) saida << QStringLiteral("%1 %2").arg(i + 1).arg(linhas[i]);
    return saida;
}
