#pragma once
#include <curl/curl.h>

// What the libcurl clients of this folder share.
namespace net {

// libcurl's global start, run once for the process however many threads get there first;
// the result of that one call.
CURLcode initialiseCurl();

// A failure of the TLS layer: handshake, certificate or a server that refused TLS.
bool isTlsFailure(CURLcode code);

}  // namespace net
