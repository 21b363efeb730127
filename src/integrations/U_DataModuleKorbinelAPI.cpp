/*
 * Builds the query behind the integration log, a SELECT whose purpose is to call the inserting
 * function. Nothing runs here: the caller binds the nine parameters by name and executes it. The
 * casts state each parameter's type in the statement itself, however its value is bound.
 */
#include "integrations/U_DataModuleKorbinelAPI.h"

TDMKorbinelAPI::TDMKorbinelAPI(db::Database& dataBase)
    : Q_InsereLog(dataBase,
                  {QStringLiteral("SELECT zorve_mat.pkg_integracao_log_inserir_log("),
                   QStringLiteral("  CAST(:p_id_integracao_recurso AS numeric),"),
                   QStringLiteral("  CAST(:p_identificador AS varchar),"),
                   QStringLiteral("  CAST(:p_chave AS varchar),"),
                   QStringLiteral("  CAST(:p_situacao AS varchar),"),
                   QStringLiteral("  CAST(:p_jsonenvio AS text),"),
                   QStringLiteral("  CAST(:p_jsonretorno AS text),"),
                   QStringLiteral("  CAST(:p_mensagemretorno AS text),"),
                   QStringLiteral("  CAST(:p_resolve_pendencia AS numeric),"),
                   QStringLiteral("  CAST(:p_id_korbinelapi_contingencia AS numeric))")},
                  QStringLiteral("Q_InsereLog")) {}
