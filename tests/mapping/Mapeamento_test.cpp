// The column-to-JSON mapping lists: their sizes, key lookup (first match among duplicate
// keys, letter case ignored) and their release.
#include "mapping/UMapeamentoDadosParaJSON.h"

#include <gtest/gtest.h>

namespace {

class MapeamentoTest : public ::testing::Test {
protected:
    void SetUp() override {
        CriaMapasBoleto();
        CriaListasMapeamento();
    }
    void TearDown() override {
        LiberaMapasBoleto();
        LiberaListasMapeamento();
    }
};

TEST_F(MapeamentoTest, ListsHoldTheirEntriesInOrder) {
    const std::pair<TListaMapeamento*, int> tamanhos[] = {
        {MapaBoletoTitulo, 58}, {MapaBoletoTipoImpressao, 1}, {MapaBoletoCedente, 11},   {MapaBoletoConta, 10},
        {MapaBoletoConvenio, 15}, {ListaEscalaAbate, 36},     {ListaNotaFiscal, 3},      {ListaClassificacaoAbate, 23},
        {ListaPesoResgate, 5},  {ListaAtualizaPeso, 4},       {ListaCancelaPeso, 4},     {ListaCorrelacionamentoAbate, 8},
        {ListaCodigoBarras, 4}};
    for (const auto& [lista, tamanho] : tamanhos) {
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->Count(), tamanho);
    }
    const TDeDadosParaJSON& valor = MapaBoletoTitulo->Objects(22);
    EXPECT_EQ(valor.NomeColunaDataSet(), "VALOR");
    EXPECT_EQ(valor.NomeColunaAPI(), "TituloValor");
    EXPECT_EQ(valor.TipoDoCampoJSON(), TJSONTipoCampo::tpMoney);
    EXPECT_EQ(ListaCorrelacionamentoAbate->Strings(0), "data_abate");
    EXPECT_EQ(ListaCorrelacionamentoAbate->Objects(0).NomeColunaAPI(), "v_dt_abate");
}

TEST_F(MapeamentoTest, LookupFindsTheFirstEntryOfARepeatedKey) {
    EXPECT_EQ(MapaBoletoTitulo->IndexOf(""), 25);  // the 26th entry, the first without a column
    EXPECT_EQ(ListaEscalaAbate->IndexOf(" "), 6);
    EXPECT_EQ(ListaEscalaAbate->Objects(6).NomeColunaAPI(), "faz_num_lar_lau");
    EXPECT_EQ(ListaCodigoBarras->IndexOf("NR_LADO"), 3);
    EXPECT_EQ(ListaCodigoBarras->IndexOf("nr_banda"), -1);
}

TEST_F(MapeamentoTest, MemberListsAreKeyedByTheApiAndCarryOnlyAKind) {
    for (const TListaMapeamento* lista : {MapaBoletoCedente, MapaBoletoConta, MapaBoletoConvenio})
        for (int i = 0; i < lista->Count(); ++i) {
            EXPECT_FALSE(lista->Strings(i).isEmpty());
            EXPECT_TRUE(lista->Objects(i).NomeColunaDataSet().isEmpty());
            EXPECT_TRUE(lista->Objects(i).NomeColunaAPI().isEmpty());
        }
    EXPECT_EQ(MapaBoletoConta->Objects(MapaBoletoConta->IndexOf("ContaValidacaoAtiva")).TipoDoCampoJSON(),
              TJSONTipoCampo::tpBoolean);
    EXPECT_EQ(MapaBoletoConvenio->Objects(MapaBoletoConvenio->IndexOf("conta")).TipoDoCampoJSON(),
              TJSONTipoCampo::tpInteger);
}

TEST_F(MapeamentoTest, UnloadClearsEveryListAndALaterLoadBuildsThemAgain) {
    LiberaMapasBoleto();
    LiberaListasMapeamento();
    for (TListaMapeamento* lista : {MapaBoletoTitulo, MapaBoletoTipoImpressao, MapaBoletoCedente, MapaBoletoConta,
                                    MapaBoletoConvenio, ListaEscalaAbate, ListaNotaFiscal, ListaClassificacaoAbate,
                                    ListaPesoResgate, ListaAtualizaPeso, ListaCancelaPeso, ListaCorrelacionamentoAbate,
                                    ListaCodigoBarras})
        EXPECT_EQ(lista, nullptr);
    CriaListasMapeamento();
    EXPECT_EQ(ListaClassificacaoAbate->Count(), 23);
}

}  // namespace
