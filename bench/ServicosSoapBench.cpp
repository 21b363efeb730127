// The SOAP services of pcorder: all their registrations as the module's load makes them,
// timed once in a fresh process; then AdicionarCarga with the 269-field CargaIntegracao sent
// through the ICargas proxy to a local server that answers at once, beside a raw libcurl POST
// of the same bytes to the same server in the same run. Prints the medians: the load against
// 30 ms, the call against 5 ms and against 1.5 times the raw POST.
#include "framework/WS_CEP.h"
#include "framework/WS_MDE.h"
#include "integrations/soap/DIZ_WebService.h"
#include "integrations/soap/Services.h"
#include "integrations/soap/ServicosSoap.h"
#include "integrations/soap/WebService_Carga.h"
#include "support/LocalHttpServer.h"

#include "ContratoCheio.h"
#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

LocalHttpServer* servidor = nullptr;
std::vector<double> chamadaTimes, rawTimes;

const QByteArray kResposta =
    R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
    R"(<AdicionarCargaResponse xmlns="http://tempuri.org/"><AdicionarCargaResult)"
    R"( xmlns:a="http://schemas.datacontract.org/2004/07/DIZ.WebService">)"
    R"(<a:Objeto xmlns:b="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga">)"
    R"(<b:protocoloIntegracaoCarga>1</b:protocoloIntegracaoCarga></a:Objeto><a:Status>true</a:Status>)"
    R"(</AdicionarCargaResult></AdicionarCargaResponse></s:Body></s:Envelope>)";

double segundos(const QElapsedTimer& relogio) { return relogio.nsecsElapsed() / 1e9; }

void responde() { servidor->enqueue({200, "OK", {{"Content-Type", "text/xml; charset=utf-8"}}, kResposta, 0}); }

size_t guarda(char* dados, size_t size, size_t count, void* corpo) {
    static_cast<std::string*>(corpo)->append(dados, size * count);
    return size * count;
}

// The same POST as plainly as libcurl makes it: a handle of its own, the two SOAP headers.
void postRaw(const std::string& url, const QByteArray& corpo, const std::string& acao) {
    CURL* curl = curl_easy_init();
    curl_slist* cabecalhos = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
    cabecalhos = curl_slist_append(cabecalhos, ("SOAPAction: " + acao).c_str());
    std::string resposta;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, guarda);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &resposta);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, corpo.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(corpo.size()));
    const CURLcode resultado = curl_easy_perform(curl);
    curl_slist_free_all(cabecalhos);
    curl_easy_cleanup(curl);
    if (resultado != CURLE_OK || resposta.find("AdicionarCargaResult") == std::string::npos)
        throw std::runtime_error(curl_easy_strerror(resultado));
}

void BM_AdicionarCarga(benchmark::State& state) {
    const auto carga = preenchido(cargas::WebService_Carga::CargaIntegracao::description, 0);
    const auto* integracao = static_cast<const cargas::WebService_Carga::CargaIntegracao*>(carga.get());
    cargas::ICargas servico(servidor->baseUrl() + "/ICargas.svc");
    responde();
    servico.AdicionarCarga(integracao);  // the first call opens what the later ones reuse
    const QByteArray corpo = servidor->requests().last().body;
    const std::string url = (servidor->baseUrl() + "/ICargas.svc").toStdString();
    for (auto _ : state) {
        responde();
        QElapsedTimer relogio;
        relogio.start();
        const auto retorno = servico.AdicionarCarga(integracao);
        const double chamada = segundos(relogio);
        if (!retorno || !retorno->Objeto()) throw std::runtime_error("AdicionarCarga answered nothing");
        responde();
        relogio.restart();
        postRaw(url, corpo, "\"http://tempuri.org/ICargas/AdicionarCarga\"");
        rawTimes.push_back(segundos(relogio));
        chamadaTimes.push_back(chamada);
        state.SetIterationTime(chamada);
    }
    state.counters["bytes"] = static_cast<double>(corpo.size());
}
BENCHMARK(BM_AdicionarCarga)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer relogio;
    relogio.start();
    RegistraServicosSoap();  // in the order of pcorder's start-up
    RegistraWS_CEP();
    RegistraWS_MDE();
    const double carga = segundos(relogio);
    std::printf("pcorder's SOAP registrations at load: %.1f ms (target < 30 ms)\n", carga * 1e3);

    QCoreApplication aplicacao(argc, argv);  // the local server's sockets need one
    curl_global_init(CURL_GLOBAL_DEFAULT);
    LocalHttpServer local;
    servidor = &local;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (chamadaTimes.empty()) return 1;
    const double chamada = median(chamadaTimes);
    bench::printComparison("AdicionarCarga with the 269-field CargaIntegracao, local server", chamada,
                           median(rawTimes), 1.5);
    std::printf("  median %.2f ms (target < 5 ms)\n", chamada * 1e3);
    return 0;
}
