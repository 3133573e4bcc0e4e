-- Suite database shared with the other programs of the suite: treasury tables.

-- Bank accounts, with the chart accounts they are bound to.
create table "bank" (
    "id" tinyint not null,
    "bname" varchar(50) collate "Arabic_CS_AI" null,
    "dep" varchar(50) collate "Arabic_CS_AI" null,
    "acc" varchar(20) collate "Arabic_CS_AI" null,
    "owner" varchar(50) collate "Arabic_CS_AI" null,
    "K#" int null,
    "KName" varchar(150) collate "Arabic_CS_AI" null,
    "M#" int null,
    "MName" varchar(150) collate "Arabic_CS_AI" null,
    "active" tinyint null,
    "des" varchar(300) collate "Arabic_CS_AI" null,
    "t#1" int null,
    "tname" varchar(150) collate "Arabic_CS_AI" null,
    "t#2" int null,
    "rname" varchar(150) collate "Arabic_CS_AI" null,
    -- A new account takes the highest id plus one: the key stops a second account with the
    -- same id, and the id must fit the column's byte on every engine.
    constraint "PK_bank" primary key ("id"),
    constraint "CK_bank_id" check ("id" between 0 and 255)
);

-- Cheque books and their leaves (the cheques the firm issues).
create table "dc" (
    "dcid" int identity not null,
    "bid" tinyint null,
    "dcname" varchar(50) collate "Arabic_CS_AI" null,
    "firstser" bigint null,
    "pcount" int null,
    "des" varchar(150) collate "Arabic_CS_AI" null,
    "active" tinyint null,
    constraint "PK_dc" primary key ("dcid")
);
create table "pcheq" (
    "chid" int identity not null,
    "dcid" int null,
    "ch#" bigint null,
    "edate" varchar(10) collate "Arabic_CS_AI" null,
    "price" float null,
    "horuf" varchar(500) collate "Arabic_CS_AI" null,
    "vajh" varchar(500) collate "Arabic_CS_AI" null,
    "rec" varchar(500) collate "Arabic_CS_AI" null,
    "des" varchar(500) collate "Arabic_CS_AI" null,
    "status" tinyint null,
    "ifbargashti" tinyint null,
    constraint "PK_pcheq" primary key ("chid")
);

-- Cheques received from others.
create table "cheq" (
    "chid" int identity not null,
    "ch#" varchar(15) collate "Arabic_CS_AI" null,
    "edate" varchar(8) collate "Arabic_CS_AI" null,
    "bch#" varchar(15) collate "Arabic_CS_AI" null,
    "bank" varchar(30) collate "Arabic_CS_AI" null,
    "dep" varchar(50) collate "Arabic_CS_AI" null,
    "cprice" bigint null,
    "acc#" varchar(30) collate "Arabic_CS_AI" null,
    "vajh" varchar(150) collate "Arabic_CS_AI" null,
    "payer" varchar(150) collate "Arabic_CS_AI" null,
    "fdate" varchar(8) collate "Arabic_CS_AI" null,
    "horuf" varchar(500) collate "Arabic_CS_AI" null,
    "des" varchar(500) collate "Arabic_CS_AI" null,
    "status" tinyint null,
    "ifbargashti" tinyint null,
    "bid" tinyint null,
    "syear" varchar(4) collate "Arabic_CS_AI" null,
    "a#" varchar(20) collate "Arabic_CS_AI" null,
    "f#" bigint null,
    "fkind" smallint null,
    constraint "PK_cheq" primary key ("chid")
);

-- Settlement rows and the links of cheques to receipts and payments.
create table "tasvieh" (
    "id" bigint identity not null,
    "pkind" smallint null,
    "c#" int null,
    "f#" int null,
    "syear" varchar(2) collate "Arabic_CS_AI" null,
    "a#" varchar(20) collate "Arabic_CS_AI" null,
    "des" varchar(500) collate "Arabic_CS_AI" null,
    "bed" bigint null,
    "bes" bigint null,
    "fkind" smallint null,
    constraint "PK_tasvieh" primary key ("id")
);
create table "cheqtasvieh" (
    "id" bigint identity not null,
    "fkind" smallint null,
    "f#" int null,
    "chid" int null,
    "a#" varchar(20) collate "Arabic_CS_AI" null,
    "syear" varchar(2) collate "Arabic_CS_AI" null,
    constraint "PK_cheqtasvieh" primary key ("id")
);
create table "pcheqtasvieh" (
    "fkind" smallint null,
    "f#" int null,
    "chid" int null,
    "a#" varchar(20) collate "Arabic_CS_AI" null,
    "syear" varchar(2) collate "Arabic_CS_AI" null
);

-- Cost headings and the account each is bound to.
create table "cost" (
    "cost" varchar(150) collate "Arabic_CS_AI" null,
    "kol" int null,
    "moein" int null,
    "t#1" int null,
    "t#2" int null
);

-- Counterparties, kept by the other programs of the suite.
create table "cust" (
    "c#" int null,
    "cname" varchar(150) collate "Arabic_CS_AI" null,
    "mahiyat" tinyint null,
    "addr" varchar(500) collate "Arabic_CS_AI" null,
    "postal" varchar(15) collate "Arabic_CS_AI" null,
    "tel" varchar(50) collate "Arabic_CS_AI" null,
    "company" varchar(150) collate "Arabic_CS_AI" null,
    "mob" varchar(50) collate "Arabic_CS_AI" null
);

-- Suite settings; the first column is the workplace's warehouse number.
create table "controls" (
    "a#" varchar(20) collate "Arabic_CS_AI" null,
    "cy" varchar(2) collate "Arabic_CS_AI" null
);
insert into "controls" ("a#", "cy") values ('1', '05');
