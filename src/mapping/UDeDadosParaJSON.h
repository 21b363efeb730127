#pragma once
#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The kind of JSON value a dataset column becomes.
enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One correspondence between a dataset column and the JSON key an outside API names it by.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSON)
        : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI), FTipoDoCampoJSON(ATipoDoCampoJSON) {}

    QString NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void setNomeColunaDataSet(const QString& valor) { FNomeColunaDataSet = valor; }
    QString NomeColunaAPI() const { return FNomeColunaAPI; }
    void setNomeColunaAPI(const QString& valor) { FNomeColunaAPI = valor; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void setTipoDoCampoJSON(TJSONTipoCampo valor) { FTipoDoCampoJSON = valor; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// A mapping list: lookup keys with their items, in the order they were added. Keys may
// repeat; a lookup finds the first entry with its key (letter case ignored). The list owns
// its items, so freeing it frees them.
class TListaMapeamento {
public:
    void Add(const QString& chave, const QString& coluna, const QString& api, TJSONTipoCampo tipo) {
        FEntradas.emplace_back(chave, std::make_unique<TDeDadosParaJSON>(coluna, api, tipo));
    }
    int Count() const { return static_cast<int>(FEntradas.size()); }
    QString Strings(int indice) const { return FEntradas.at(static_cast<size_t>(indice)).first; }
    const TDeDadosParaJSON& Objects(int indice) const { return *FEntradas.at(static_cast<size_t>(indice)).second; }
    // The position of the first entry with this key; -1 when none has it.
    int IndexOf(const QString& chave) const;

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> FEntradas;
};

// The bank-slip registration lists: the slip, its print type, and the members of the
// assignor, account and agreement (keyed by API key, items carrying only a kind). pcorder
// builds them at load and frees them at unload; nothing between changes them.
extern TListaMapeamento* MapaBoletoTitulo;
extern TListaMapeamento* MapaBoletoTipoImpressao;
extern TListaMapeamento* MapaBoletoCedente;
extern TListaMapeamento* MapaBoletoConta;
extern TListaMapeamento* MapaBoletoConvenio;

// One entry of a list keyed by its column.
struct TEntradaMapeamento {
    const char* coluna;
    const char* api;
    TJSONTipoCampo tipo;
};
// A new list of these entries, in their order.
TListaMapeamento* NovaListaPorColuna(std::initializer_list<TEntradaMapeamento> entradas);

// Frees a list (and so its items) and clears its variable.
void LiberaLista(TListaMapeamento*& lista);

void CriaMapasBoleto();
void LiberaMapasBoleto();
