-- The figures of the settlement statement: the funds' rates a settlement charged and whether
-- it was made out to a legal entity, the items of the entry invoices with the funds' list
-- values, the entity current account (commissions and freight), GTA values and the value of
-- the producer invoices.

ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS aliquota_fundepec numeric(7,4) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS aliquota_fundeinfra numeric(7,4) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS acerto_pessoa_juridica numeric(1) NOT NULL DEFAULT 0;

-- The cattle items of an entry invoice; valor_pauta_* the list value per head for each fund.
CREATE TABLE IF NOT EXISTS zorve_mat.item_nota_entrada (
  id_item_nota_entrada   bigserial PRIMARY KEY,
  id_nota_entrada        numeric(10) NOT NULL REFERENCES zorve_mat.nota_entrada (id_nota_entrada),
  id_especie_gado        numeric(10) REFERENCES zorve_pec.especie_gado (id_especie_gado),
  quantidade             numeric(15,3) NOT NULL DEFAULT 0,
  valor_pauta_fundepec   numeric(15,4) NOT NULL DEFAULT 0,
  valor_pauta_fundeinfra numeric(15,4) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_nota_entrada_nota ON zorve_mat.item_nota_entrada (id_nota_entrada);

-- Entity current account: species with their operation ('C' credit, 'D' debit) and the rows
-- a settlement raised (tipo_entidade 10 broker, 7 carrier; tipo 'CG' commission, 'FG' freight).
CREATE TABLE IF NOT EXISTS zorve_ven.especie_conta_corrente (
  id_especie_conta_corrente numeric(10) PRIMARY KEY,
  descricao                 varchar(60) NOT NULL,
  operacao                  varchar(1) NOT NULL CHECK (operacao IN ('C', 'D'))
);
CREATE SEQUENCE IF NOT EXISTS zorve_ven.sq_conta_corrente_entidade;
CREATE TABLE IF NOT EXISTS zorve_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) PRIMARY KEY DEFAULT nextval('zorve_ven.sq_conta_corrente_entidade'),
  id_entidade                numeric(10) NOT NULL REFERENCES zorve_ven.entidade (id_entidade),
  tipo_entidade              numeric(3) NOT NULL,
  tipo                       varchar(2) NOT NULL,
  id_especie_conta_corrente  numeric(10) NOT NULL REFERENCES zorve_ven.especie_conta_corrente (id_especie_conta_corrente),
  id_acerto                  numeric(10) REFERENCES zorve_pec.acerto (id_acerto),
  documento                  varchar(30),
  sequencial_nota_saida      numeric(10),
  valor                      numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_acerto ON zorve_ven.conta_corrente_entidade (id_acerto);

ALTER TABLE zorve_pec.gta ADD COLUMN IF NOT EXISTS valor_gta numeric(15,2) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.nota_fiscal_produtor ADD COLUMN IF NOT EXISTS valor_total numeric(15,2) NOT NULL DEFAULT 0;
