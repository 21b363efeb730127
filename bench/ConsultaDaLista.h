#pragma once
// The order list window's load as the benches run it: line 1 of company 1, every state, the
// 29 days around today; its query as the raw side sends it, with the same values; and the
// 50,000 orders it reads.
#include "platform/db/SqlScanner.h"
#include "purchase/U_OrdemCompraSql.h"

#include "RawBaseline.h"

#include <libpq-fe.h>

#include <QDate>
#include <QFile>
#include <QHash>
#include <QString>

#include <vector>

inline QHash<QString, QString> parametrosDaLista() {
    const QDate hoje = QDate::currentDate();
    QHash<QString, QString> p{{"EMPRESA", "1"}, {"ID_LINHA_PRODUCAO", "1"}, {"ABATE", "1"},
                              {"DATA_INICIO", hoje.addDays(-14).toString(Qt::ISODate)},
                              {"DATA_FIM", hoje.addDays(14).toString(Qt::ISODate)}};
    for (const char* n : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO", "ID_ORDEM_COMPRA_GADO",
                          "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
        p.insert(QLatin1String(n), QStringLiteral("0"));
    const QStringList situacoes{"PE", "FE", "RE", "AC", "AP", "CA"};
    for (int i = 0; i < 6; ++i) p.insert(QStringLiteral("SITUACAO%1").arg(i + 1), situacoes[i]);
    return p;
}

// Commits the 50,000 orders of bench/sql/ordens_compra_50k.sql (the script replaces them)
// and analyses their tables as the administrator: the bench user does not own them, so its
// own ANALYZE would be skipped and the plans would follow the statistics of before the load.
// False, with the server's message on standard error, when a step fails.
inline bool carregaOrdensDaLista(PGconn* conn) {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/ordens_compra_50k.sql"));
    if (!script.open(QIODevice::ReadOnly) || !bench::runScript(conn, script.readAll())) return false;
    PGconn* admin = bench::adminConnection();
    const bool analysed = bench::runScript(admin, "ANALYZE zorve_pec.ordem_compra_gado, zorve_pec.item_ordem_compra_gado,"
                                                  " zorve_pec.ordem_compra_monitoramento, zorve_pec.pesagem_gado");
    PQfinish(admin);
    return analysed;
}

// The list's query with $n markers and its values as text, run with PQexecParams.
class ConsultaDaLista {
public:
    ConsultaDaLista() {
        const db::ScannedSql sql = db::scanParameters(OrdemCompraSql::mainTable().join(u'\n'));
        const QHash<QString, QString> valores = parametrosDaLista();
        comando_ = sql.positional.toUtf8();
        for (const QString& nome : sql.names) textos_.push_back(valores.value(nome).toUtf8());
        for (const QByteArray& t : textos_) ponteiros_.push_back(t.constData());
    }
    ConsultaDaLista(const ConsultaDaLista&) = delete;
    ConsultaDaLista& operator=(const ConsultaDaLista&) = delete;

    // The rows, for the caller to read and clear.
    PGresult* executa(PGconn* conn) const {
        return PQexecParams(conn, comando_.constData(), static_cast<int>(ponteiros_.size()), nullptr, ponteiros_.data(),
                            nullptr, nullptr, 0);
    }

private:
    QByteArray comando_;
    std::vector<QByteArray> textos_;
    std::vector<const char*> ponteiros_;  // into textos_
};
