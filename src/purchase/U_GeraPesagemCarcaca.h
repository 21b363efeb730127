#pragma once
#include "platform/core/Decimal.h"
#include "platform/core/UniformDraw.h"
#include "platform/db/Query.h"
#include "purchase/C_GeraPesagemCarcaca.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

#include <functional>
#include <vector>

// The refusal of a total weight outside every active class of its species.
QString ClassificacaoNaoLocalizada(const QString& especie, const Decimal& peso, const QString& empresa);

// The slaughter lot whose weighings are generated, as the detail window's current lot has it.
struct LoteParaPesagem {
    qint64 idLoteAbate = 0;
    int quantidadePrevista = 0;
    QDateTime dataInicio;  // null: the slaughter of the lot has no start yet
    QString ordemCompra;
    QDate dataAbate;
    QString codigoEmpresa;
};

// Fills a lot's carcass weighings when the scale's data are missing: N heads of a species
// whose half-carcass weights are drawn around an average A, each classified by its total
// weight, and the lightest 30 % marked with the carcass qualities. The lot's existing
// weighings are added to or overwritten; "&Desfazer" deletes the newest ones of the
// species. Everything a confirmed run writes is one transaction, and so is an undo.
class TF_GeraPesagemCarcaca : public TCF_GeraPesagemCarcaca {
    Q_OBJECT
public:
    TF_GeraPesagemCarcaca(const LoteParaPesagem& lote, QWidget* parent = nullptr);

    // The uniform draw 0 … n−1 the weights come from: by default the window's own, seeded
    // from the clock when the window is shown.
    std::function<qint64(qint64)> Sorteio;

    // Working fields of a run.
    Decimal peso_minimo;
    Decimal peso_maximo;
    Decimal ValorPercentual;
    qint64 ValorRandomico = 0;
    Decimal ValorCalculado;
    int quantidade_cabecas = 0;
    int numero_carcaca = 0;

    // A weight rounded up to the next half kilogram; a fraction of exactly .5 stays.
    static Decimal MeioQuiloAcima(const Decimal& peso);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void NumEdit1Exit();
    void NumEdit3Exit();
    void SpeedButton12Click();
    void B_SairClick();
    void SpeedButton2Click();
    bool UltrapassaPrevisto(int cabecas);
    void GravaInicioDoAbate();
    void GeraPesagens();
    void SobrepoeCarcacas();
    void UpdateCarcacas();
    void SorteiaPesos(Decimal& peso1, Decimal& peso2);
    void LeClassificacoes();
    QVariant Classificacao(const Decimal& pesoTotal);

    struct Classe {
        QVariant id;
        Decimal inicial;
        Decimal final;
    };
    LoteParaPesagem lote_;
    UniformDraw aleatorio_;
    std::vector<Classe> classes_;
    db::Query Q_Existentes;
    db::Query Q_Pesagens;
    db::Query Q_Classificacao;
    db::Query Q_PorPeso;
    db::Query Q_Qualidades;
    db::Query Q_Desfaz;
};
