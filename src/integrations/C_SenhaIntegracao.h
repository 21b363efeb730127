#pragma once
#include <QString>

// The password of an outside API, as zorve_mat.integracao_api.senha keeps it: sealed by the
// secret store. Every client of an integration API opens it here, just before the request
// that needs it, and keeps the clear value no longer than that request. Blanks around the
// password are dropped. A clear or altered stored value throws secret::SecretError, whose
// text names the column, never the value.
QString SenhaIntegracaoApi(const QString& senhaArmazenada);
