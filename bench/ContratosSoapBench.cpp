// A load integration (CargaIntegracao) with all its 269 fields assigned, nested contracts
// holding a few fields and lists of two, written 10,000 times through the SOAP runtime.
// Beside it, in the same run, the same elements written directly with QXmlStreamWriter,
// and the reading back of the written text. Prints the medians: the writing against 1 s
// for the 10,000 and against 2.5 times the direct writing; the reading beside.
#include "integrations/soap/WebService_Carga.h"
#include "platform/soap/SoapEnvelope.h"

#include "ContratoCheio.h"
#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <vector>

namespace {

constexpr int kVezes = 10000;
std::vector<double> escritaTimes, diretaTimes, leituraTimes;

// What a program writing the same elements by hand does: the namespace declarations at the
// root, then each element, attribute and text as it stands.
struct Evento {
    enum Tipo { Abre, Atributo, Texto, Fecha } tipo;
    QString ns, nome, valor;
};

std::vector<Evento> eventosDe(const QByteArray& xml, std::vector<std::pair<QString, QString>>* declaracoes) {
    std::vector<Evento> eventos;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (declaracoes->empty())
                for (const auto& d : r.namespaceDeclarations())
                    declaracoes->emplace_back(d.namespaceUri().toString(), d.prefix().toString());
            eventos.push_back({Evento::Abre, r.namespaceUri().toString(), r.name().toString(), {}});
            for (const auto& a : r.attributes())
                eventos.push_back({Evento::Atributo, a.namespaceUri().toString(), a.name().toString(), a.value().toString()});
            break;
        case QXmlStreamReader::Characters: eventos.push_back({Evento::Texto, {}, {}, r.text().toString()}); break;
        case QXmlStreamReader::EndElement: eventos.push_back({Evento::Fecha, {}, {}, {}}); break;
        default: break;
        }
    }
    return eventos;
}

QByteArray escritaDireta(const std::vector<Evento>& eventos, const std::vector<std::pair<QString, QString>>& declaracoes) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    for (const auto& [uri, prefixo] : declaracoes) w.writeNamespace(uri, prefixo);
    for (const Evento& e : eventos) {
        switch (e.tipo) {
        case Evento::Abre: w.writeStartElement(e.ns, e.nome); break;
        case Evento::Atributo: w.writeAttribute(e.ns, e.nome, e.valor); break;
        case Evento::Texto: w.writeCharacters(e.valor); break;
        case Evento::Fecha: w.writeEndElement(); break;
        }
    }
    w.writeEndDocument();
    return out;
}

double segundos(const QElapsedTimer& relogio) { return relogio.nsecsElapsed() / 1e9; }

void BM_CargaIntegracao(benchmark::State& state) {
    const soap::ClassInfo& info = cargas::WebService_Carga::CargaIntegracao::description;
    const auto carga = preenchido(info, 0);
    const QByteArray xml = soap::writeElement(info.ns, info.xmlName, *carga);
    std::vector<std::pair<QString, QString>> declaracoes;
    const std::vector<Evento> eventos = eventosDe(xml, &declaracoes);
    size_t bytes = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 0; i < kVezes; ++i) bytes += soap::writeElement(info.ns, info.xmlName, *carga).size();
        const double escrita = segundos(relogio);
        relogio.restart();
        for (int i = 0; i < kVezes; ++i) bytes += escritaDireta(eventos, declaracoes).size();
        const double direta = segundos(relogio);
        relogio.restart();
        for (int i = 0; i < kVezes; ++i) bytes += soap::readElement(xml, info)->info().props.size();
        leituraTimes.push_back(segundos(relogio));
        escritaTimes.push_back(escrita);
        diretaTimes.push_back(direta);
        state.SetIterationTime(escrita);
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["bytes"] = static_cast<double>(xml.size());
    state.counters["elements"] = static_cast<double>(xml.count('<') - xml.count("</") - 1);
}
BENCHMARK(BM_CargaIntegracao)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (escritaTimes.empty()) return 1;
    const double escrita = median(escritaTimes);
    bench::printComparison("10,000 CargaIntegracao written (269 fields)", escrita, median(diretaTimes), 2.5);
    std::printf("  median %.0f ms for the 10,000 (target < 1000 ms); read back %.0f ms\n", escrita * 1e3,
                median(leituraTimes) * 1e3);
    return 0;
}
