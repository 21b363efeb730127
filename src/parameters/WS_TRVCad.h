#pragma once

// The maker's registry lookup service `ITRVCad` and its message class `TPessoa`, registered
// with the SOAP runtime once, when the module starts. No endpoint is configured here.
void RegistraWS_TRVCad();
