-- The demo rows carry their own ids: every sequence that gives a column its ids continues
-- after the largest id the column holds, so rows entered later never meet a demo row.
DO $$
DECLARE
  coluna record;
  maior bigint;
BEGIN
  FOR coluna IN
    SELECT format('%I.%I', n.nspname, c.relname) AS tabela, quote_ident(a.attname) AS nome,
           substring(pg_get_expr(d.adbin, d.adrelid) FROM '^nextval\(''([^'']+)''') AS sequencia
      FROM pg_attrdef d
      JOIN pg_class c ON c.oid = d.adrelid
      JOIN pg_namespace n ON n.oid = c.relnamespace
      JOIN pg_attribute a ON a.attrelid = d.adrelid AND a.attnum = d.adnum
     WHERE n.nspname LIKE 'zorve%'
       AND pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%'
  LOOP
    EXECUTE format('SELECT CAST(max(%s) AS bigint) FROM %s', coluna.nome, coluna.tabela) INTO maior;
    IF maior IS NOT NULL THEN
      EXECUTE format('SELECT setval(%L, greatest(%s, (SELECT last_value FROM %s)))',
                     coluna.sequencia, maior, coluna.sequencia);
    END IF;
  END LOOP;
END
$$;
