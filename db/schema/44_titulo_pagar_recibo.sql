-- The payment receipt of payable titles: the layout chosen by the configuration, and the
-- payee's address that the receipt prints (suppliers through their entity, customers on
-- their own row).

ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS imprime_recibo_pagar varchar(10);

ALTER TABLE zorve_ven.entidade
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero   varchar(10);

ALTER TABLE zorve_fin.cliente
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1),
  ADD COLUMN IF NOT EXISTS endereco    varchar(100),
  ADD COLUMN IF NOT EXISTS numero      varchar(10),
  ADD COLUMN IF NOT EXISTS cidade      varchar(60),
  ADD COLUMN IF NOT EXISTS uf          varchar(2),
  ADD COLUMN IF NOT EXISTS fone        varchar(20);
