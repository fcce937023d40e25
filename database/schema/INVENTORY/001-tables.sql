-- Tables of INVENTORY, with every column the client reads or writes.

CREATE TABLE INVENTORY..tbinvent (
    ItemID TEXT,
    LocationID TEXT,
    OnHand NUMERIC
);

CREATE TABLE INVENTORY..tbInvLocation (
    LocationID TEXT,
    InventoryType TEXT
);

CREATE TABLE INVENTORY..tbInvStockCard (
    IdNum TEXT,
    CreditMemoNum TEXT,
    ItemID TEXT,
    RefNum TEXT,
    PackageID TEXT,
    Remarks TEXT
);

CREATE TABLE INVENTORY..tbPharmaCommunication (
    IDNum TEXT,
    ChargeSlip TEXT,
    ItemID TEXT,
    CreditMemo TEXT,
    RecordStatus TEXT,
    isPosted INTEGER
);
