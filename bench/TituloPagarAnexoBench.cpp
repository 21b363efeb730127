// A 20 MB file attached to a payable title through the attachment window (the row and its
// content saved in one transaction) and opened again (read back and written into the
// session's folder), each beside the same work done raw through libpq (a binary parameter
// and a binary result). Prints the medians, their ratios, and the peak memory each operation
// added to the process, against the file's size.
#include "framework/C_DataModule_Library.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// 20 * 1024 * 1024 = 20,971,520 bytes. It is a multiple of four, which the random fill in main
// relies on, and it fits the int lengths that libpq takes.
constexpr qint64 kTamanho = 20LL * 1024 * 1024;
PGconn* conn = nullptr;
// The key is kept as text because it goes as it is into a libpq parameter and into the DELETE at
// the end of main.
std::string titulo;
QString arquivo;
std::vector<double> gravaTimes, abreTimes, gravaCruaTimes, abreCruaTimes;
// Largest growth in KiB over the iterations, one for storing and one for opening.
long picoGrava = 0, picoAbre = 0;

// A line of /proc/self/status in KiB ("VmRSS:", "VmHWM:").
long statusKb(const char* campo) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // For a line such as "VmRSS:   123456 kB" the label is cut, the blanks are trimmed and the
    // part before the next space, 123456, is converted. A label that is not found gives 0.
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith(campo)) return linha.mid(static_cast<qsizetype>(qstrlen(campo))).trimmed().split(' ').value(0).toLong();
    return 0;
}
// The peak resident memory starts again from what is resident now; returns that.
long recomecaPico() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 to clear_refs makes the kernel lower VmHWM to the present resident size. The byte
    // can wait in QFile's buffer, but it is sent at the latest when f closes on return, before the
    // caller starts its clock.
    if (f.open(QIODevice::WriteOnly)) f.write("5");
    return statusKb("VmRSS:");
}

std::string valor(const std::string& sql) {
    PGresult* r = bench::execOrThrow(conn, sql);
    // Copied into a string before PQclear, which frees the memory PQgetvalue points into. No row
    // and an SQL NULL both give an empty string.
    const std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

void BM_GravaEAbreAnexo(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    {
        // The list lives in an inner block so that it and its queries are destroyed before the
        // connection is detached from the module.
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        lista->AbreParaAdiantamento(QString::fromStdString(titulo).toInt());
        TF_Titulo_Pagar_Detalhe& j = *lista->Detalhe;
        j.MainTable = &lista->Q_TituloPagar;
        // The hook answers true without launching a viewer, so no outside program enters the
        // opening time.
        j.AbreArquivo = [](const QUrl&) { return true; };
        TF_Titulo_Pagar_Detalhe_Anexos& r = *j.F_Titulo_Pagar_Detalhe_Anexos;
        r.MainTable = &j.Q_TituloPagarAnexos;
        // Gives the path of the generated file at once; a real file dialog would block the loop
        // waiting for a user.
        r.OpenDialogAnexo = [] { return arquivo; };
        j.AbreAnexos();
        for (auto _ : state) {
            long antes = recomecaPico();
            QElapsedTimer clock;
            clock.start();
            // The order follows a user's steps: a new attachment row, the file chosen for it, its
            // description, then the save. The clock covers the four together.
            j.Q_TituloPagarAnexos.insert();
            r.B_AnexoClick();
            j.Q_TituloPagarAnexos.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Contrato digitalizado"));
            r.Grava();
            gravaTimes.push_back(clock.nsecsElapsed() / 1e9);
            // The peak since the reset less what was resident before it. With 100,000 KiB before
            // and 161,440 at the peak, the save added 61,440 KiB, which main prints as 60 MB.
            picoGrava = std::max(picoGrava, statusKb("VmHWM:") - antes);

            // Reopening the attachments and moving to the last row happen between the two timings,
            // so neither the store nor the open is charged for them.
            j.AbreAnexos();
            j.Q_TituloPagarAnexos.last();
            // A new baseline, so that the memory peak of the save just made is not counted again
            // as the opening's.
            antes = recomecaPico();
            clock.restart();
            j.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
            abreTimes.push_back(clock.nsecsElapsed() / 1e9);
            picoAbre = std::max(picoAbre, statusKb("VmHWM:") - antes);
        }
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_GravaEAbreAnexo)->Unit(benchmark::kMillisecond)->Iterations(7);

// The raw way: the file read and sent as one binary parameter in the insert; read back as a
// binary result and written to a file.
void BM_Cru(benchmark::State& state) {
    QTemporaryDir pasta;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the file");
        const QByteArray conteudo = f.readAll();
        const char* valores[] = {titulo.c_str(), conteudo.constData()};
        // libpq ignores the length of a text parameter, which ends at its zero byte, so 0 will do
        // for the key. The binary content can hold zero bytes and needs its real length.
        const int tamanhos[] = {0, static_cast<int>(conteudo.size())};
        const int formatos[] = {0, 1};
        // One statement with no BEGIN around it commits on its own, so the commit is inside the
        // measured time. RETURNING hands back the new key and is also why success shows as
        // PGRES_TUPLES_OK.
        PGresult* r = PQexecParams(conn,
                                   "INSERT INTO zorve_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar,"
                                   " descricao, nome_arquivo, arquivo) VALUES (nextval('zorve_fin.sq_titulo_pagar_anexos'), $1,"
                                   " 'cru', 'contrato.pdf', $2) RETURNING id_titulo_pagar_anexos",
                                   2, nullptr, valores, tamanhos, formatos, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
        // The key is copied out before the result is freed, because the SELECT below looks the row
        // up by it.
        const std::string id = PQgetvalue(r, 0, 0);
        PQclear(r);
        gravaCruaTimes.push_back(clock.nsecsElapsed() / 1e9);

        clock.restart();
        const char* chave[] = {id.c_str()};
        // The final 1 asks for binary results, so the content arrives as its plain bytes. In
        // PostgreSQL's hex text form each byte would take two characters, about 40 MB for this
        // file, and would have to be decoded.
        r = PQexecParams(conn, "SELECT nome_arquivo, arquivo FROM zorve_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = $1", 1,
                         nullptr, chave, nullptr, nullptr, 1);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
        QFile saida(pasta.filePath(QStringLiteral("contrato.pdf")));
        if (!saida.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the file");
        // The length comes from PQgetlength, since the content may hold zero bytes and cannot be
        // measured as a C string.
        saida.write(PQgetvalue(r, 0, 1), PQgetlength(r, 0, 1));
        saida.close();
        PQclear(r);
        abreCruaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_Cru)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    // Copies the demo title without naming its columns: the row becomes jsonb, the right side of
    // || overrides the key and the number, and jsonb_populate_record turns it back into a row. If
    // title 91002 does not exist, nothing is inserted and valor returns an empty string.
    titulo = valor("INSERT INTO zorve_fin.titulo_pagar SELECT (jsonb_populate_record(NULL::zorve_fin.titulo_pagar, to_jsonb(t)"
                   " || jsonb_build_object('sequencial_titulo_pagar', n.k, 'numero_titulo', 'BENCHANEXO'))).*"
                   " FROM zorve_fin.titulo_pagar t, (SELECT nextval('zorve_fin.sq_titulo_pagar') k) n"
                   " WHERE t.sequencial_titulo_pagar = 91002 RETURNING sequencial_titulo_pagar");
    if (titulo.empty()) {
        std::fprintf(stderr, "the demo title 91002 is missing: run make db first\n");
        return 1;
    }
    // Declared in main so that the folder and the file in it outlast the benchmarks; QTemporaryDir
    // removes them when main returns.
    QTemporaryDir pasta;
    arquivo = pasta.filePath(QStringLiteral("contrato.pdf"));
    {
        // Random bytes, so nothing on the way compresses them.
        QByteArray conteudo(kTamanho, Qt::Uninitialized);
        // A fixed seed gives the same bytes in each run.
        QRandomGenerator gerador(4043);
        // fillRange counts 32-bit words: 20,971,520 / 4 = 5,242,880, which covers the
        // uninitialized buffer exactly.
        gerador.fillRange(reinterpret_cast<quint32*>(conteudo.data()), conteudo.size() / 4);
        QFile f(arquivo);
        // A short write ends the process too, so the benchmarks do not run on a smaller file. The
        // buffer is freed at the end of this block, before the first memory baseline is taken.
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != kTamanho) return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Done before PQfinish, since it needs the connection. The benchmark functions have returned
    // by then, so no window still works on the title.
    PQclear(bench::execOrThrow(conn, "DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + titulo));
    PQfinish(conn);
    bench::printComparison("20 MB attachment stored with its row (target under 1 s)", median(gravaTimes), median(gravaCruaTimes), 2.0);
    bench::printComparison("20 MB attachment opened (target under 1 s)", median(abreTimes), median(abreCruaTimes), 2.0);
    // The memory target is three times the file's size, 60 MB for these 20 MB.
    const double mb = kTamanho / 1048576.0;
    std::printf("peak memory added: storing %.0f MB, opening %.0f MB, for a %.0f MB file (target under %.0f MB)\n",
                picoGrava / 1024.0, picoAbre / 1024.0, mb, 3 * mb);
    return 0;
}
