/*
 * Finds the path the database holds for a named operation of one integration platform. The
 * constructor prepares a single statement and binds the platform once; Resolve then binds only the
 * resource name for each lookup and runs the statement again. The id of the resource looked up
 * last stays in FULTIMOIDINTEGRACAO, so a caller that needs it must read it before the next lookup
 * replaces it.
 */
#include "traceability/UFMXRecursosAPI.h"

#include <QCoreApplication>

#include <stdexcept>

TFMXRecursosAPI::TFMXRecursosAPI(db::Database& ASQLConnection, const QString& ANomeAPI, int AIDAPI)
    : FSQLConnection(ASQLConnection),
      FBuscaRecursoDBX(ASQLConnection,
                       {QStringLiteral("SELECT R.ID_INTEGRACAO_RECURSO,"),
                        QStringLiteral("       A.ID_INTEGRACAO_API,"),
                        QStringLiteral("       R.NOME_RECURSO,"),
                        QStringLiteral("       R.STORED_PROCEDURE"),
                        QStringLiteral("  FROM ZORVE_MAT.INTEGRACAO_RECURSO R"),
                        QStringLiteral(" INNER JOIN ZORVE_MAT.INTEGRACAO_API A"),
                        QStringLiteral("    ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API"),
                        QStringLiteral(" WHERE Upper(A.NOME) = Upper(:NOME_API)"),
                        QStringLiteral("   AND R.NOME_RECURSO = :NOME_RECURSO"),
                        QStringLiteral("   AND 0 = :ID_INTEGRACAO_API"),
                        QStringLiteral(" UNION ALL"),
                        QStringLiteral("SELECT R.ID_INTEGRACAO_RECURSO,"),
                        QStringLiteral("       A.ID_INTEGRACAO_API,"),
                        QStringLiteral("       R.NOME_RECURSO,"),
                        QStringLiteral("       R.STORED_PROCEDURE"),
                        QStringLiteral("  FROM ZORVE_MAT.INTEGRACAO_RECURSO R"),
                        QStringLiteral(" INNER JOIN ZORVE_MAT.INTEGRACAO_API A"),
                        QStringLiteral("    ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API"),
                        QStringLiteral(" WHERE A.ID_INTEGRACAO_API = :ID_INTEGRACAO_API"),
                        QStringLiteral("   AND R.NOME_RECURSO = :NOME_RECURSO")},
                       QStringLiteral("FBuscaRecursoDBX")),
      FNOMEAPI(ANomeAPI) {
    // Both halves of the UNION ALL share these parameters. With id 0 the first half matches by
    // name; with id 7 its test 0 = 7 fails, and only the second half, which compares the id, gives
    // rows.
    FBuscaRecursoDBX.paramByName(QStringLiteral("NOME_API")).setAsString(ANomeAPI);
    FBuscaRecursoDBX.paramByName(QStringLiteral("ID_INTEGRACAO_API")).setAsInteger(AIDAPI);
}

QString TFMXRecursosAPI::Resolve(const QString& nomeRecurso) {
    FBuscaRecursoDBX.close();
    FBuscaRecursoDBX.paramByName(QStringLiteral("NOME_RECURSO")).setAsString(nomeRecurso);
    FBuscaRecursoDBX.open();
    // The id is stored before the path is checked, so a resource that has a row but a blank path
    // still leaves its id behind when the call throws.
    FULTIMOIDINTEGRACAO = FBuscaRecursoDBX.isEmpty()
                              ? 0
                              : FBuscaRecursoDBX.fieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).asInteger();
    const QString caminho =
        FBuscaRecursoDBX.isEmpty() ? QString()
                                   : FBuscaRecursoDBX.fieldByName(QStringLiteral("STORED_PROCEDURE")).asString().trimmed();
    // Both fields are read before the close, and the close comes before the throw below, so a
    // failed lookup does not leave the query open.
    FBuscaRecursoDBX.close();
    if (caminho.isEmpty())
        throw std::runtime_error(QCoreApplication::translate("TFMXRecursosAPI", "%1 , Recurso não encontrado/não cadastrado")
                                     .arg(nomeRecurso)
                                     .toStdString());
    return caminho;
}
