#include "integrations/C_SenhaIntegracao.h"

#include "platform/secret/SecretStore.h"

QString SenhaIntegracaoApi(const QString& senhaArmazenada) {
    if (senhaArmazenada.isEmpty()) return {};  // an API without a password needs no key
    return secret::SecretStore::configured()
        .open(senhaArmazenada, QStringLiteral("zorve_mat.integracao_api.senha"))
        .trimmed();
}
