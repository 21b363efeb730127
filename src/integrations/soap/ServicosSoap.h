#pragma once
#include <QString>

// Registers the SOAP services of pcorder with the SOAP runtime, in the order the module's
// start-up owes them: the Ravex routing service, the cargo platform's loads and orders, NF-e,
// CT-e and MDF-e services, the risk-management service, then the small units of this library
// (the framework's postal-code and fiscal-document lookups, RegistraWS_CEP and RegistraWS_MDE,
// follow at the module's load). Each registration runs once per process; nothing is withdrawn.
void RegistraServicosSoap();

// The risk-management service ISMP.
void RegistraApisulLog();

// A service's own address, which some services use as their namespace: the setting named,
// without trailing "/", or the placeholder given when it is not set.
QString EnderecoServico(const char* variavel, const char* padrao);

// The Ravex routing service's interfaces and types, in its namespace: its address
// (ZORVE_RAVEX_ENDERECO, scheme and host) followed by "/sivirafull/Service.asmx".
void RegistraWSIntegracaoRavex();
QString NamespaceRavex();
