/*
 * Builds and frees ordered mapping lists that tie a lookup key to a column, an API key and a JSON
 * kind, and holds the five global lists for bank slips. NovaListaPorColuna keys its entries by
 * column, while listaPorMembro keys them by API member and records just the kind. CriaMapasBoleto
 * assigns new lists to the globals without freeing what they held, so LiberaMapasBoleto has to run
 * before it is called again. LiberaLista clears a variable as it frees its list, so the globals
 * are null again afterwards.
 */
#include "mapping/UDeDadosParaJSON.h"

#include <initializer_list>

// These five are null until CriaMapasBoleto has run and again after LiberaMapasBoleto, so they can
// be dereferenced only between the two calls.
TListaMapeamento* MapaBoletoTitulo = nullptr;
TListaMapeamento* MapaBoletoTipoImpressao = nullptr;
TListaMapeamento* MapaBoletoCedente = nullptr;
TListaMapeamento* MapaBoletoConta = nullptr;
TListaMapeamento* MapaBoletoConvenio = nullptr;

// Scans from the front, so a repeated key gives its first position and later entries with that key
// can be reached only by index. In MapaBoletoTitulo, "valor" matches "VALOR" and gives 22.
int TListaMapeamento::IndexOf(const QString& chave) const {
    for (size_t i = 0; i < FEntradas.size(); ++i)
        if (FEntradas[i].first.compare(chave, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    // Test for -1 before using the result as an index: Strings and Objects convert it to size_t,
    // and vector::at then throws std::out_of_range.
    return -1;
}

namespace {

using enum TJSONTipoCampo;

// Entries keyed by the API's member name, whose items carry only a kind.
TListaMapeamento* listaPorMembro(std::initializer_list<std::pair<const char*, TJSONTipoCampo>> membros) {
    // The list is returned as a raw pointer that the caller owns and later frees through
    // LiberaLista.
    auto* lista = new TListaMapeamento();
    // Column and API key are left blank in the item, so the member's name has to be taken from
    // Strings and only its kind from Objects.
    for (const auto& [membro, tipo] : membros) lista->Add(QString::fromUtf8(membro), {}, {}, tipo);
    return lista;
}

// The slip's members that no column feeds: empty column, key and API key.
TEntradaMapeamento semColuna() { return {"", "", tpString}; }

}  // namespace

// The column is stored twice, as the lookup key and inside the item. For {"VALOR", "TituloValor",
// tpMoney}, a lookup of the column leads to an item that holds the API key "TituloValor" and the
// money kind. The caller owns the returned list.
TListaMapeamento* NovaListaPorColuna(std::initializer_list<TEntradaMapeamento> entradas) {
    auto* lista = new TListaMapeamento();
    for (const TEntradaMapeamento& e : entradas)
        lista->Add(QString::fromUtf8(e.coluna), QString::fromUtf8(e.coluna), QString::fromUtf8(e.api), e.tipo);
    return lista;
}

void LiberaLista(TListaMapeamento*& lista) {
    // The variable is cleared before the delete, so it never points at a freed list. Calling this
    // again on the same variable deletes a null pointer, which does nothing.
    TListaMapeamento* liberada = lista;
    lista = nullptr;
    delete liberada;
}

void CriaMapasBoleto() {
    // One value serves for all the placeholders, but Add creates a separate item for each, so the
    // entries share no object.
    const TEntradaMapeamento vazia = semColuna();
    // The numbers beside the placeholders count from 1 while list indexes count from 0, so number
    // 26 is index 25. All placeholders have the same key, and IndexOf can therefore find only that
    // first one. Adding or removing an entry shifts the index of everything after it and puts the
    // numbers out of step. Where a key repeats the API name, such as SacadoTelefone, the dataset
    // has to offer a column of that name.
    MapaBoletoTitulo = NovaListaPorColuna({
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
        {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
        {"BAIRRO", "SacadoEnderecoBairro", tpString},
        {"CEP", "SacadoEnderecoCep", tpString},
        {"CIDADE", "SacadoEnderecoCidade", tpString},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
        {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
        {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
        {"UF", "SacadoEnderecoUf", tpString},
        {"NOME_CLIENTE", "SacadoNome", tpString},
        {"SacadoTelefone", "SacadoTelefone", tpString},
        {"SacadoCelular", "SacadoCelular", tpString},
        {"DATA_EMISSAO", "TituloDataEmissao", tpString},
        {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
        {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
        {"VALOR", "TituloValor", tpMoney},
        {"ACEITE_COBRANCA", "TituloAceite", tpString},
        {"TituloDocEspecie", "TituloDocEspecie", tpString},
        vazia,  // 26 TituloCodDesconto
        {"DATA_DESCONTO", "TituloDataDesconto", tpString},
        {"DESCONTO", "TituloValorDescontoTaxa", tpString},
        vazia,  // 29 TituloCodDesconto2
        vazia,  // 30 TituloDataDesconto2
        vazia,  // 31 TituloValorDescontoTaxa2
        vazia,  // 32 TituloCodigoJuros
        vazia,  // 33 TituloDataJuros
        vazia,  // 34 TituloValorJuros
        {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
        {"TituloDataMulta", "TituloDataMulta", tpString},
        {"MULTA", "TituloValorMultaTaxa", tpString},
        {"TituloCodProtesto", "TituloCodProtesto", tpString},
        {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
        vazia,  // 40 TituloCodBaixaDevolucao
        vazia,  // 41 TituloPrazoBaixa
        vazia,  // 42 TituloSacadorAvalista
        vazia,  // 43 TituloSacadorAvalistaEndereco
        vazia,  // 44 TituloSacadorAvalistaCidade
        vazia,  // 45 TituloSacadorAvalistaCEP
        vazia,  // 46 TituloSacadorAvalistaUF
        vazia,  // 47 TituloInscricaoSacadorAvalista
        vazia,  // 48 TituloEmissaoBoleto
        vazia,  // 49 TituloCategoria
        vazia,  // 50 TituloPostagemBoleto
        vazia,  // 51 TituloCodEmissaoBloqueto
        vazia,  // 52 TituloOutrosAcrescimos
        vazia,  // 53 TituloInformacoesAdicionais
        vazia,  // 54 TituloInstrucoes
        vazia,  // 55 TituloParcela
        vazia,  // 56 TituloVariacaoCarteira
        vazia,  // 57 TituloCodigoReferencia
        vazia,  // 58 TituloTipoCobranca
    });
    MapaBoletoTipoImpressao = NovaListaPorColuna({{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}});
    // From here on the lists are keyed by API member, so a column name is not what to look up in
    // them. The key's spelling is the only link to its kind, letter case aside.
    MapaBoletoCedente = listaPorMembro({
        {"CedenteRazaoSocial", tpString}, {"CedenteNomeFantasia", tpString}, {"CedenteCPFCNPJ", tpString},
        {"CedenteEnderecoLogradouro", tpString}, {"CedenteEnderecoNumero", tpString},
        {"CedenteEnderecoComplemento", tpString}, {"CedenteEnderecoBairro", tpString},
        {"CedenteEnderecoCEP", tpString}, {"CedenteEnderecoCidadeIBGE", tpString}, {"CedenteTelefone", tpString},
        {"CedenteEmail", tpString},
    });
    // All members are text, even account and branch numbers, except the two flags at the end,
    // which are boolean.
    MapaBoletoConta = listaPorMembro({
        {"ContaCodigoBanco", tpString}, {"ContaAgencia", tpString}, {"ContaAgenciaDV", tpString},
        {"ContaNumero", tpString}, {"ContaNumeroDV", tpString}, {"ContaTipo", tpString},
        {"ContaCodigoBeneficiario", tpString}, {"ContaCodigoEmpresa", tpString}, {"ContaValidacaoAtiva", tpBoolean},
        {"ContaImpressaoAtualizada", tpBoolean},
    });
    // Kinds are mixed here: flags are boolean, Conta and ConvenioDensidaDeRemessa are integers,
    // and the rest, including ConvenioNumero, are text.
    MapaBoletoConvenio = listaPorMembro({
        {"ConvenioNumero", tpString}, {"ConvenioDescricao", tpString}, {"ConvenioCarteira", tpString},
        {"ConvenioEspecie", tpString}, {"ConvenioPadraoCNAB", tpString}, {"ConvenioReiniciarDiariamente", tpBoolean},
        {"ConvenioNumeroRemessa", tpString}, {"ConvenioUtilizaVan", tpBoolean}, {"Conta", tpInteger},
        {"ConvenioDensidaDeRemessa", tpInteger}, {"ConvenioApiId", tpString}, {"ConvenioApiKey", tpString},
        {"ConvenioApiSecret", tpString}, {"ConvenioEstacao", tpString}, {"ConvenioNossoNumeroBanco", tpBoolean},
    });
}

void LiberaMapasBoleto() {
    // The array holds the addresses of the globals, so LiberaLista clears the globals themselves
    // and not copies of their pointers. A new global list has to be added here to be freed.
    for (TListaMapeamento** lista :
         {&MapaBoletoTitulo, &MapaBoletoTipoImpressao, &MapaBoletoCedente, &MapaBoletoConta, &MapaBoletoConvenio})
        LiberaLista(*lista);
}
