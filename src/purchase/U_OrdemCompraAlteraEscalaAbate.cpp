#include "purchase/U_OrdemCompraAlteraEscalaAbate.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/widgets/Dialogs.h"

#include <QCoreApplication>

namespace {

bool exigeConferencia(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toInt() == 1;
    return v.toInt() == 1;
}

}  // namespace

bool ValidaProcedenciaAssinatura(db::Dataset& dataset) {
    const db::Field& destino = dataset.fieldByName(QStringLiteral("ID_DESTINO_ABATE"));
    const QVariant exige = PesquisaValor(QStringLiteral("ZORVE_PEC.DESTINO_ABATE"), QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA"),
                                         QStringLiteral("ID_DESTINO_ABATE"), destino.value());
    if (!exigeConferencia(exige)) return true;
    const bool mudou = dataset.state() == db::Dataset::State::Insert ||
                       (dataset.state() == db::Dataset::State::Edit && destino.value() != destino.oldValue());
    if (!mudou) return true;

    db::Query aceita(Data_Base(), {QStringLiteral("SELECT COUNT(*) AS RECEBIMENTOS, MAX(COALESCE(A.DOCUMENTACAO_ACEITA, 0)) AS ACEITA"),
                                   QStringLiteral("  FROM ZORVE_PEC.RECEBIMENTO_GADO R"),
                                   QStringLiteral("  LEFT JOIN ZORVE_PEC.RECEBIMENTO_GADO_ASSINATURA A ON A.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO"),
                                   QStringLiteral(" WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")});
    const db::Field& ordem = dataset.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"));
    aceita.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem.asFloat());
    aceita.open();
    if (aceita.fieldByName(QStringLiteral("RECEBIMENTOS")).asInteger() == 0 ||
        aceita.fieldByName(QStringLiteral("ACEITA")).asInteger() != 0)
        return true;
    Dialogs::warning(QCoreApplication::translate("ValidaProcedenciaAssinatura",
                                                 "Atenção! Não é permitido informar a Procedência %1 pois a Ordem de "
                                                 "Compra %2 possui Recebimento sem Conferência de Assinatura ou com a "
                                                 "Documentação Recusada.")
                         .arg(dataset.fieldByName(QStringLiteral("SIGLA")).asString(), ordem.asString()));
    return false;
}
