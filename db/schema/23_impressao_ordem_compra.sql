-- What the printed purchase order shows besides the order: the company's fax, the producer's
-- contacts, the property's state registration, the producer's own CNPJ and the company's
-- acceptance terms printed under the order.
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS fax varchar(20);
ALTER TABLE zorve_ven.entidade ADD COLUMN IF NOT EXISTS e_mail varchar(100);
ALTER TABLE zorve_ven.entidade ADD COLUMN IF NOT EXISTS fone varchar(20);
ALTER TABLE zorve_ven.entidade ADD COLUMN IF NOT EXISTS fax varchar(20);
ALTER TABLE zorve_pec.propriedade_rural ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20);
ALTER TABLE zorve_pec.pecuarista ADD COLUMN IF NOT EXISTS possui_cnpj numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.pecuarista ADD COLUMN IF NOT EXISTS cnpj varchar(18);
ALTER TABLE zorve_pec.parametro_ordem_compra_gado ADD COLUMN IF NOT EXISTS termo_de_aceite varchar(4000);
