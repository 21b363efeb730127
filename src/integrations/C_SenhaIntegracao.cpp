#include "integrations/C_SenhaIntegracao.h"

#include "platform/secret/SecretStore.h"

QString SenhaIntegracaoApi(const QString& senhaArmazenada) {
    return secret::SecretStore::configured()
        .open(senhaArmazenada, QStringLiteral("zorve_mat.integracao_api.senha"))
        .trimmed();
}
