#pragma once
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QString>

// The paths of the traceability platform's operations, each read from the resource of that
// name of the platform's integration row. Each function returns the trimmed path and
// remembers the resource's id (ULTIMOIDINTEGRACAO: 0 when no row has the name), which the
// call log records. A resource without a path throws "<name> , Recurso não
// encontrado/não cadastrado".
class TFMXRecursosAPI {
public:
    // ANomeAPI selects the platform by name (letter case ignored) when AIDAPI is 0, AIDAPI
    // by id otherwise; both are bound to the statement.
    TFMXRecursosAPI(db::Database& ASQLConnection, const QString& ANomeAPI, int AIDAPI);

    QString EnviaCorrelacionamentoAbate() { return Resolve(QStringLiteral("EnviaCorrelacionamentoAbate")); }
    QString EnviaClassificacaoAbate() { return Resolve(QStringLiteral("EnviaClassificacaoAbate")); }
    QString SolicitaCodigoBarras() { return Resolve(QStringLiteral("SolicitaCodigoBarras")); }
    QString EscalaAbate() { return Resolve(QStringLiteral("EscalaAbate")); }
    QString CancelaPeso() { return Resolve(QStringLiteral("CancelaPeso")); }
    QString CancelaPesoMorto() { return Resolve(QStringLiteral("CancelaPesoMorto")); }
    QString AtualizaPeso() { return Resolve(QStringLiteral("AtualizaPeso")); }
    QString AtualizaPesoResgate() { return Resolve(QStringLiteral("AtualizaPesoResgate")); }
    QString ConsultaSequencialIA() { return Resolve(QStringLiteral("ConsultaSequencial")); }

    QString NOMEAPI() const { return FNOMEAPI; }
    qint64 ULTIMOIDINTEGRACAO() const { return FULTIMOIDINTEGRACAO; }
    void setULTIMOIDINTEGRACAO(qint64 id) { FULTIMOIDINTEGRACAO = id; }
    db::Database& SQLConnection() const { return FSQLConnection; }

private:
    QString Resolve(const QString& nomeRecurso);

    db::Database& FSQLConnection;
    db::Query FBuscaRecursoDBX;
    QString FNOMEAPI;
    qint64 FULTIMOIDINTEGRACAO = 0;
};
