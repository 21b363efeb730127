/*
 * Runs the registrations of the SOAP services in a fixed order, guards the Ravex and apisul ones
 * so that concurrent callers register them just once, and supplies the setting-or-placeholder
 * lookup on which service namespaces are built.
 */
#include "integrations/soap/ServicosSoap.h"

#include "integrations/soap/Apisul.h"
#include "integrations/soap/Ravex.h"
#include "integrations/soap/Services.h"
#include "integrations/soap/UnidadesSoap.h"

#include <mutex>

QString EnderecoServico(const char* variavel, const char* padrao) {
    // Trimming comes before the empty test so that a setting of blanks counts as unset; the slash
    // loop runs after the choice, so it applies to the placeholder as well.
    QString endereco = qEnvironmentVariable(variavel).trimmed();
    if (endereco.isEmpty()) endereco = QString::fromLatin1(padrao);
    while (endereco.endsWith(u'/')) endereco.chop(1);
    return endereco;
}

QString NamespaceRavex() {
    return EnderecoServico("ZORVE_RAVEX_ENDERECO", "http://ravex.invalid") + QStringLiteral("/sivirafull/Service.asmx");
}

void RegistraWSIntegracaoRavex() {
    static std::once_flag once;
    std::call_once(once, [] { ravex::Registra(NamespaceRavex()); });
}

void RegistraApisulLog() {
    static std::once_flag once;
    std::call_once(once, [] { apisul::Registra(); });
}

void RegistraServicosSoap() {
    RegistraWSIntegracaoRavex();
    cargas::RegistraWSCargas();
    cargas::RegistraWSNFe();
    cargas::RegistraWSCTe();
    cargas::RegistraWSMDFe();
    RegistraApisulLog();
    RegistraWS_PamCard();
    RegistraWSIntegracaoSafeTrace();
    RegistraInvoiceCareServices1();
    RegistraU_RoterizacaoVisilogWS();
    RegistraU_AverbacaoSeguroATM();
}
